#pragma once

#include "frame/panels/panel_base.h"

namespace torvane {

class Label;

/// The panel of the older login calendar. Days count from 1.
class PanelDaily : public PanelBase {
 public:
  void Bind(Binder& bind) override;
  void OnEnter() override;
  void OnExit() override;

  void RefreshContent();
  void ButtonCollect();
  /// Flies a token from the shown day's cell to its landing place.
  void BonusAni();

 private:
  static void Bonus(int claimedDay);
  void PulseDueCell(Node& cell);

  Ref<Label> textTimeLeft;
  Ref<Node> collectGo;
  /// The countdown with its caption.
  Ref<Node> waitGo;

  // One of each for every day.
  std::vector<Ref<Node>> slot;
  std::vector<Ref<Node>> lockGo;
  std::vector<Ref<Node>> markGo;
  std::vector<Ref<Label>> bonusTextOutline;
  std::vector<Ref<Node>> bonus;
  std::vector<Ref<Node>> bonusPos;

  /// Normal, then claimed.
  std::vector<Color> bonusTextOutlineColor;

  int day = 1;
  bool hasStartScale = false;
  PendingCall refresh;
};

}  // namespace torvane
