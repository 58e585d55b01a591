#pragma once

#include "frame/panels/panel_base.h"

namespace torvane {

class Label;
class PrizeWheel;

/// The wheel of the spin event, which runs for half an hour after each of sixteen level milestones.
class PanelSpin : public PanelBase {
 public:
  /// Starts the event of the lowest milestone that was reached and has had none. True if the caller
  /// should now open this panel.
  static bool ShouldShowSpin();
  /// The sector that a roll of 0 to 99 wins.
  static int SectorOfRoll(int roll);

  void Bind(Binder& bind) override;
  void GetData() override;
  void OnEnter() override;
  void OnExit() override;

 private:
  void Spin();
  void ShowTimer();
  void ShowButtonState(bool canClick);
  void GetBonus() const;

  Ref<PrizeWheel> table;
  Ref<Node> spinButton;
  Ref<Label> priceText;
  Ref<Label> timer;
  int bonusIndex = 0;
};

}  // namespace torvane
