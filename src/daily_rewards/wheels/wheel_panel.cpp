/*
 * Carries a spin from the draw to its settlement for the panels built on it. Spin fixes the sector
 * before the wheel moves and hands it to OnStopped when the turn ends; if the panel closes first,
 * OnExit resets the wheel and hands the same sector to OnLeftSpinning. Either way the buttons are
 * freed before the derived panel acts.
 */
#include "daily_rewards/wheels/wheel_panel.h"

#include "daily_rewards/feedback.h"
#include "daily_rewards/wheels/prize_wheel.h"
#include "engine/animation/animator.h"
#include "engine/app.h"
#include "engine/core/log.h"
#include "engine/scene/binder.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "frame/state/data_manager.h"

namespace torvane {
namespace {

constexpr float kRefreshDelay = 2;

}  // namespace

void WheelPanel::Bind(Binder& bind) {
  UIBasePanel::Bind(bind);
  bind.Field("rectTransformWheel", rectTransformWheel);
  bind.Field("buttonSpin", buttonSpin).Field("buttonClose", buttonClose);
  bind.Handler("OnButtonSpinTaped", &WheelPanel::OnButtonSpinTaped);
}

void WheelPanel::OnEnter() {
  UIBasePanel::OnEnter();
  // A refresh may still be pending from before, as when OnExit itself led to Pay; the
  // RefreshContent below makes it needless.
  laterRefresh.Cancel();
  rectTransformWheel->Reset();
  ShowSpinning(false);
  RefreshContent();
}

void WheelPanel::OnExit() {
  UIBasePanel::OnExit();
  if (!IsSpinning()) return;
  // The wheel stops with its panel, and its next opening starts afresh.
  rectTransformWheel->Reset();
  ShowSpinning(false);
  OnLeftSpinning(drawnId);
}

int WheelPanel::Spin(int sectors) {
  // A refresh left over from the last prize would otherwise change the panel in mid-spin.
  laterRefresh.Cancel();
  ShowSpinning(true);
  drawnId = RandomRange(0, sectors);
  rectTransformWheel->Coast(drawnId, [this] {
    ShowSpinning(false);
    OnStopped(drawnId);
  });
  return drawnId;
}

void WheelPanel::Pay(BoosterType item) {
  LogDebug("The wheel pays {}", EnumName(item));
  // An undo is kept in a counter of its own, apart from the tools.
  if (item == BoosterType::Undo) {
    DataManager::ChangeUnDoCount(1);
  } else {
    DataManager::ChangeToolCount(item, 1);
  }
  ShowToolReward(item);
  laterRefresh = After(kRefreshDelay, [this] { RefreshContent(); });
}

bool WheelPanel::IsSpinning() const {
  return rectTransformWheel->IsTurning();
}

void WheelPanel::ShowSpinning(bool spinning) {
  for (const auto& button : {buttonSpin, buttonClose}) {
    button->SetInteractable(!spinning);
    Dim(button->GetNode().Need<Image>(), spinning);
  }
  buttonSpin->GetNode().Need<Animator>().SetTrigger(spinning ? "pressed" : "normal");
}

}  // namespace torvane
