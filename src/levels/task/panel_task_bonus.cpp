/*
 * Pays the bonus that LevelTask left in the statics and plays its flight from the task's icon to
 * the world's origin, then closes after two seconds.
 */
#include "levels/task/panel_task_bonus.h"

#include "engine/animation/tween.h"
#include "engine/scene/binder.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "frame/shortcuts.h"

namespace torvane {

namespace {

constexpr float kFlightTime = 0.5f;
constexpr float kShowTime = 2;

}  // namespace

TORVANE_COMPONENT(PanelTaskBonus);

void PanelTaskBonus::Bind(Binder& bind) {
  PanelBase::Bind(bind);
  bind.Field("slot", slot)
      .Field("effect", effect)
      .Field("bonusSlot", bonusSlot)
      .Field("bonusSlotText", bonusSlotText);
}

void PanelTaskBonus::OnEnter() {
  PlaySound(SoundName::BonusGet);
  SetActive(true);
  ShowBonusSlots(bonus, bonusSlot, bonusSlotText);
  // Paid on entry, so the reward doesn't depend on the flight or the closing running to the end.
  GrantBonus(bonus);
  CloseAfter(kShowTime);

  effect->SetActive(false);
  slot->SetWorldPosition(pos);
  slot->SetLocalScale(0.4f);
  tween::Scale(slot, 1, kFlightTime);
  tween::Move(slot, Vec3(0), kFlightTime).Eased(Ease::InQuad);
  After(kFlightTime, [this] { effect->SetActive(true); });
}

void PanelTaskBonus::OnExit() {
  PlaySound(SoundName::PanelExit);
  // A flight still under way would scale the slot up against the shrinking below.
  tween::Kill(slot);
  tween::Scale(slot, 0, 0.25f).Then(this, [this] { Hide(); });
}

}  // namespace torvane
