#pragma once

#include "daily_rewards/wheels/wheel_panel.h"

namespace torvane {

/// One free spin a day, for a tool or an undo.
class UIDailyBoosterWheel : public WheelPanel {
 public:
  void Bind(Binder& bind) override;
  void RefreshContent() override;

 private:
  void OnButtonSpinTaped() override;
  void OnStopped(int rewardId) override;

  Ref<Node> objComeBackLater;
};

}  // namespace torvane
