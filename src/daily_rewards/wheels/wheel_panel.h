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

 protected:
  /// Draws one of the first `sectors` sectors and turns the wheel to it.
  void Spin(int sectors);
  /// Grants and announces one of that item, and refreshes the panel a little later.
  void Pay(BoosterType item);
  bool IsSpinning() const;

  Ref<Button> buttonSpin;

 private:
  virtual void OnButtonSpinTaped() = 0;
  virtual void OnStopped(int rewardId) = 0;
  void ShowSpinning(bool spinning);

  Ref<PrizeWheel> rectTransformWheel;
  Ref<Button> buttonClose;
  PendingCall laterRefresh;
};

}  // namespace torvane
