/*
 * Prepares the parking slot for the level and handles its tap. Initialize leaves the slot hidden
 * with a paused slide in `ani`, and playing that slide is what makes it appear.
 */
#include "cardscreen/hud/ui_save_area.h"

#include "cardtable/game_manager.h"
#include "engine/physics/collider.h"
#include "engine/scene/binder.h"
#include "frame/shortcuts.h"
#include "levels/level_data_manager.h"

namespace torvane {
namespace {

constexpr int kLessonLevel = 17;
constexpr int kLastFreeLevel = 200;

int Level() {
  return LevelDataManager::Instance().CurrentLevel();
}

}  // namespace

TORVANE_COMPONENT(UI_SaveArea);

void UI_SaveArea::Bind(Binder& bind) {
  bind.Field("addMark", addMark)
      .Field("boxCollider", boxCollider)
      .Handler("OnButtonTaped", &UI_SaveArea::OnButtonTaped);
}

void UI_SaveArea::OnEnable() {
  boxCollider->SetEnabled(Level() == kLessonLevel);
}

void UI_SaveArea::Initialize() {
  // Kills the slide of the level before, which could otherwise show the slot again.
  ResetData();
  addMark->SetActive(Level() > kLastFreeLevel);
  // Returns with `ani` still empty, so the slot stays hidden on these levels.
  if (Level() < kLessonLevel) return;
  GetNode().SetLocalPosition({500, GetNode().LocalPosition().y, 0});
  ani = tween::MoveLocalX(GetNode(), 269, 0.5f).Eased(Ease::InOutQuad).Paused().OnStart(this, [this] {
    SetActive(true);
  });
}

void UI_SaveArea::ResetData() {
  ani.Kill();
  SetActive(false);
}

void UI_SaveArea::OnButtonTaped() {
  // In the lesson the card table takes the tap, through the collider.
  if (Level() != kLessonLevel) Use();
}

void UI_SaveArea::Use() {
  if (!GameManager::Instance().IsPlaying()) return;
  // The mark itself is the lock: while it shows, a tap leads to the panel and no card is parked.
  if (addMark->ActiveSelf()) return EnterPanel(PanelType::SaveArea);
  GameManager::Instance().SaveCard();
}

}  // namespace torvane
