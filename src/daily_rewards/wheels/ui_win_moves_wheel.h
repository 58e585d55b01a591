#pragma once

#include "daily_rewards/wheels/wheel_panel.h"

namespace torvane {

/// The wheel offered when no move is left: a tool, or five more cards to play on with.
class UIWinMovesWheel : public WheelPanel {
 public:
  void Bind(Binder& bind) override;
  void RefreshContent() override;

 private:
  void OnButtonSpinTaped() override;
  void OnStopped(int rewardId) override;
  void OnLeftSpinning(int rewardId) override;
  void OnButtonPlayOnTaped();
  void ShowPrice();

  Ref<Node> objSpinFree;
  Ref<Node> objSpinGems;
  Ref<Node> objPlayOn;
};

}  // namespace torvane
