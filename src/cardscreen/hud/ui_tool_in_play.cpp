/*
 * Draws the tool bar from the stock, lock and limit state held elsewhere and turns a tap on a slot
 * into a use of that tool at the table. Changes announced by DataManager redraw every slot through
 * ShowTool, so no count is cached here. UseTool runs its checks before it takes anything from the
 * stock, and a tool that has run out leads to the shop instead.
 */
#include "cardscreen/hud/ui_tool_in_play.h"

#include "cardscreen/tips/tip_manager.h"
#include "cardtable/game_manager.h"
#include "economy/tools/panel_tool_shop2.h"
#include "economy/tools/panel_tool_unlock.h"
#include "engine/animation/tween.h"
#include "engine/scene/binder.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "frame/shortcuts.h"
#include "frame/state/data_manager.h"
#include "frame/state/saved_int.h"
#include "levels/level_data_manager.h"
#include "platform/system_porting.h"

namespace torvane {
namespace {

constexpr float kPressTime = 0.15f;
/// Those that are unlocked at the table, in the order they are offered. Only they are ever unlimited.
constexpr BoosterType kMainTools[] = {BoosterType::Joker, BoosterType::Hammer, BoosterType::Fireworks};
// Holds one saved value per tool index; zero means the tool is still unlimited, and Setlimited
// ends that.
const SavedInt kIsLimited("booster_is_unlimited");

bool IsMainTool(int index) {
  return std::ranges::count(kMainTools, static_cast<BoosterType>(index)) > 0;
}

// Main tools and Add5Cards rest at full size, the others at 0.6. The press animation starts from
// this value and returns to it.
float RestScale(int index) {
  return IsMainTool(index) || index == Index(BoosterType::Add5Cards) ? 1 : 0.6f;
}

}  // namespace

TORVANE_COMPONENT(UI_ToolInPlay);

void UI_ToolInPlay::Bind(Binder& bind) {
  bind.Field("tipArrow", tipArrow).Field("toolSlot", toolSlot).Field("toolImage", toolImage);
  bind.Field("objLocks", objLocks).Field("lockText", lockText).Field("toolCount", toolCount);
  bind.Field("toolCountSlot", toolCountSlot)
      .Field("objNoBoosters", objNoBoosters)
      .Field("objUnlimiteds", objUnlimiteds);
  bind.Handler("UseTool", &UI_ToolInPlay::UseTool);
  bind.Handler("DoScaleDwon", &UI_ToolInPlay::DoScaleDwon).Handler("DoScaleUp", &UI_ToolInPlay::DoScaleUp);
}

void UI_ToolInPlay::OnWake() {
  DataManager::OnToolChange->Listen(this, &UI_ToolInPlay::ShowTool);
  DataManager::actionToolUnlock->Listen(this, &UI_ToolInPlay::ShowTool);
  for (int i = 0; i < kToolCount; ++i) {
    toolSlot[i]->GetNode().SetLocalScale(RestScale(i));
    lockText[i]->SetText(std::to_string(DataManager::toolUnlockLevel[i]));
  }
  ShowTool();
}

bool UI_ToolInPlay::IsUnlimited(int uiIndex) {
  return kIsLimited[uiIndex].Get() == 0;
}

void UI_ToolInPlay::Setlimited(int uiIndex) {
  kIsLimited[uiIndex].SetFlag();
}

bool UI_ToolInPlay::IsFree(int index) const {
  return IsMainTool(index) && IsUnlimited(index);
}

void UI_ToolInPlay::Initialize() {
  ShowTool();
  tipArrow->SetActive(false);
}

void UI_ToolInPlay::ResetData() {
  tipArrow->SetActive(false);
  for (const auto& slot : toolSlot) slot->SetLayer(SortingLayer::Default);
}

void UI_ToolInPlay::ShowTool() {
  for (int i = 0; i < kToolCount; ++i) {
    toolImage[i]->SetAlpha(DataManager::IsToolLocked(i) ? 0.5f : 1);
    ShowToolCount(i);
  }
}

void UI_ToolInPlay::ShowToolCount(int index) {
  const int stock = DataManager::GetToolCount(index);
  const bool locked = DataManager::IsToolLocked(index);
  // A locked tool is not drawn as free, even while its saved value still says unlimited.
  const bool free = !locked && IsFree(index);
  toolCount[index]->SetText(free ? "" : std::to_string(stock));
  objLocks[index]->SetActive(locked);
  // A limited, unlocked tool with stock 3 shows its count; at stock 0 the count slot gives way to
  // the empty marker. A free tool shows the unlimited marker and a blank count.
  toolCountSlot[index]->SetActive(!locked && stock != 0);
  objUnlimiteds[index]->SetActive(free);
  objNoBoosters[index]->SetActive(!locked && !free && stock <= 0);
}

void UI_ToolInPlay::UseTool(int index) {
  GameManager& table = GameManager::Instance();
  // A tap on any slot ends the hint, even if the checks below then reject it.
  if (tipArrow->ActiveSelf()) {
    ShowArrow(false, Index(BoosterType::Hammer));
    table.canTouch = true;
  }
  if (!table.IsPlaying() || DataManager::IsToolLocked(index)) return;
  if (DataManager::GetToolCount(index) < 1) {
    PlayClick();
    PanelToolShop2::toolIndex = index;
    return EnterPanel(PanelType::ToolShop2);
  }
  // Checked before the charge, so a hammer without a target costs nothing.
  if (index == Index(BoosterType::Hammer) && !table.HasHammerTarget()) return;

  PlaySound(SoundName::UseTool);
  if (!IsFree(index)) DataManager::ChangeToolCount(index, -1);
  table.UseTool(index);
  SystemPorting::OnUse("tool" + std::to_string(index + 1), 1);
}

// Hide with the index used to show, or the first slot stays on the tip layer until ResetData.
void UI_ToolInPlay::ShowArrow(bool show, int index) {
  TipManager::Instance().ShowHintMask(show);
  toolSlot[index]->SetLayer(show ? SortingLayer::BonusTip : SortingLayer::Default);
  tipArrow->SetParent(toolSlot[index]->GetNode());
  tipArrow->SetActive(show);
}

bool UI_ToolInPlay::ShowsArrow() const {
  return tipArrow->ActiveSelf();
}

// Opens at most one panel per call. If Joker and Hammer are both due and locked, Joker is offered
// and Hammer waits for another call.
void UI_ToolInPlay::UnLockTool() {
  for (const BoosterType tool : kMainTools) {
    if (LevelDataManager::Instance().CurrentLevel() < DataManager::toolUnlockLevel[Index(tool)]) continue;
    if (!DataManager::IsToolLocked(tool)) continue;
    PanelToolUnLock::toolIndex = Index(tool);
    PanelToolUnLock::showTip = tool == BoosterType::Hammer;
    return EnterPanel(PanelType::ToolUnLock);
  }
}

// Enlarges the slot while pressed, a small one from 0.6 to 0.7; DoScaleUp brings it back.
void UI_ToolInPlay::DoScaleDwon(int index) {
  tween::Scale(toolSlot[index]->GetNode(), RestScale(index) + 0.1f, kPressTime);
}

void UI_ToolInPlay::DoScaleUp(int index) {
  tween::Scale(toolSlot[index]->GetNode(), RestScale(index), kPressTime);
}

}  // namespace torvane
