#pragma once

#include <array>
#include <vector>

#include "frame/panels/panel_base.h"

namespace torvane {

class Gold;
class Label;

/// Plays a fixed reward, coins and then tools, and closes itself and the panel beneath.
class PanelBoxBonusPanel : public PanelBase {
 public:
  /// Coins, then the first four tools.
  static constexpr std::array bonus = {30, 0, 0, 0, 1};

  void Bind(Binder& bind) override;
  void OnEnter() override;
  void OnExit() override;
  void OnPause() override {}
  void OnResume() override {}

  void Exit();

 private:
  Routine ShowBonus();
  Routine ShowTool();

  Ref<Gold> gold;
  std::vector<Ref<Node>> bonusGo;
  std::vector<Ref<Label>> count;
  /// The counter that rewards flew to before this panel showed its own.
  Ref<Gold> screenGold;
};

}  // namespace torvane
