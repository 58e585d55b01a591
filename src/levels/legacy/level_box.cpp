/*
 * Shows one treasure box and decides what a tap on it opens. The saved box index is shared by all
 * boxes: ShowState moves it on when the player gets past this box's level, and IsSpent, the look
 * and the tap all depend on it.
 */
#include "levels/legacy/level_box.h"

#include "engine/animation/skeleton.h"
#include "engine/scene/binder.h"
#include "frame/shortcuts.h"
#include "frame/state/data_manager.h"
#include "levels/legacy/box_info_panels.h"
#include "levels/legacy/panel_box_bonus.h"
#include "levels/level_data_manager.h"

namespace torvane {

TORVANE_COMPONENT(LevelBox);

void LevelBox::Bind(Binder& bind) {
  bind.Field("index", index).Field("levelIndex", levelIndex).Field("ani", ani).Field("ani1", ani1);
  bind.Handler("ShowBoxPanel", &LevelBox::ShowBoxPanel);
}

void LevelBox::OnStart() {
  PanelBoxBonus::OnOpenBox->Listen(this, &LevelBox::ShowBox);
}

bool LevelBox::IsSpent() const {
  return DataManager::GetLevelBoxCollected(index) || index < DataManager::GetLevelBoxIndex();
}

void LevelBox::ShowBox() {
  const bool open = IsSpent();
  ani->Play(open ? "oppen4" : "close", true);
  GetNode().Child(0).SetActive(open);
  if (open) ani1->Play("oppen2", true);
}

bool LevelBox::ShowState() {
  // A box at level 10 is reached with 11 levels open, so level 10 must be passed.
  const bool reached = LevelDataManager::Instance().OpenLevelsCount() > levelIndex &&
                       !DataManager::GetLevelBoxCollected(index) && !DataManager::GetLevelBoxInit(index);
  if (reached) {
    DataManager::SetLevelBoxInit(index, true);
    DataManager::SetLevelBoxIndex(index);
  }
  // Comes after the saves, because IsSpent reads the index.
  ShowBox();
  return reached;
}

void LevelBox::ShowBoxPanel() {
  if (IsSpent()) return;
  PlayClick();
  // The current box leads to its bonus, a later one to the panel that tells how far off it is.
  if (index == DataManager::GetLevelBoxIndex()) return EnterPanel(PanelType::BoxBonus);
  PanelBoxInfo::levelIndex = levelIndex;
  EnterPanel(PanelType::BoxInfo);
}

}  // namespace torvane
