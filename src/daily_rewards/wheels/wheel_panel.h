#pragma once

#include "economy/tools/booster_type.h"
#include "frame/panels/ui_base_panel.h"

namespace torvane {

class Button;
class PrizeWheel;

/// What the daily and the out-of-moves wheel share: a spin during which the panel cannot be left.
class WheelPanel : public UIBasePanel {
 public:
  void Bind(Binder& bind) override;
  void OnEnter() override;
  /// A spin that the panel's closing cuts short is settled at once.
  void OnExit() override;

 protected:
  /// Draws one of the first `sectors` sectors and turns the wheel to it; gives the sector drawn.
  int Spin(int sectors);
  /// Grants and announces one of that item, and refreshes the panel a little later.
  void Pay(BoosterType item);
  bool IsSpinning() const;

  Ref<Button> buttonSpin;

 private:
  virtual void OnButtonSpinTaped() = 0;
  virtual void OnStopped(int rewardId) = 0;
  /// The panel is closed while the wheel turns to that sector: by default, as if it had stopped.
  virtual void OnLeftSpinning(int rewardId) { OnStopped(rewardId); }
  void ShowSpinning(bool spinning);

  Ref<PrizeWheel> rectTransformWheel;
  Ref<Button> buttonClose;
  PendingCall laterRefresh;
  int drawnId = 0;
};

}  // namespace torvane
