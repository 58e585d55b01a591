#pragma once

#include <vector>

#include "frame/panels/ui_base_panel.h"

namespace torvane {

class Button;
class GameItems;
class Label;

/// The seven-day login calendar.
class UIDailyLogin : public UIBasePanel {
 public:
  void Bind(Binder& bind) override;
  void OnEnter() override;
  void OnExit() override;
  void RefreshContent() override;

 private:
  void OnButtonClaimTaped();
  void CreateIcons();
  void ShowNextReward(int wait);

  Ref<Label> textNext;
  Ref<Button> buttonClaim;
  // One of each for every day.
  std::vector<Ref<Label>> textDays;
  std::vector<Ref<Node>> objCurrent;
  std::vector<Ref<Node>> objHaveClaim;
  std::vector<Ref<Node>> objMasks;
  /// Per day: the parcel on the mask, which stands in for a reward that is not shown yet.
  std::vector<Ref<Node>> objParcels;
  // One of each for every reward; the last day has two.
  std::vector<Ref<Node>> transforGameItemParent;
  std::vector<Ref<GameItems>> gameItems;
  /// Stands in for the popup, which the last day lacks.
  Ref<Node> objLastDayParty;
};

/// The home screen's way into the calendar.
class DailyItem : public Component {
 public:
  void Bind(Binder& bind) override;
  void OnWake() override;
  void OnEnable() override { RefreshContent(); }

 private:
  void RefreshContent();
  void OnButtonTaped();

  Ref<Node> objContent;
};

}  // namespace torvane
