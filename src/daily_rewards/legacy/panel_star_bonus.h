#pragma once

#include <array>
#include <string>
#include <vector>

#include "frame/panels/panel_base.h"

namespace torvane {

class Label;
class Skeleton;

/// A box that falls in and gives up three reward cards, one a stroke.
class PanelStarBonus : public PanelBase {
 public:
  static constexpr int kCards = 3;

  void Bind(Binder& bind) override;
  void OnEnter() override;
  void OnExit() override;

  void ButtonOpen();
  /// Grants the tools. The coins fly once the panel has closed.
  void Exit();

 private:
  void DrawRewards();
  void SetUpCard(int card);
  Routine DropBox();
  Routine OpenBox();
  Routine RevealCard(int card);
  Routine ShrinkAway();
  static Routine FlyCoins(int amount);

  Ref<Skeleton> bonusBox;
  std::vector<Ref<Node>> bonusBG;
  std::vector<Ref<Node>> bonusSlot;
  std::vector<Ref<Image>> bonusImage;
  /// By reward type, less one.
  std::vector<std::string> bonusSprite;
  std::vector<Ref<Label>> bonusCountText;
  std::vector<Ref<Node>> starParticle;
  std::vector<Ref<Image>> rotateLight;
  Ref<Node> openHint;
  Ref<Node> exitButton;
  std::vector<Ref<Node>> exitSlot;

  /// 1 is coins; 2 to 8 are tools and the undo.
  std::array<int, kCards> bonusType{};
  std::array<int, kCards> bonusCount{};
  bool canOpenBox = false;
  bool canCollect = false;
  /// Collected, and not yet on their way.
  int goldCount = 0;
};

/// Explains the star bonus.
class PanelStarBonusInfo : public PanelBase {
 public:
  void Bind(Binder& bind) override;
  /// The box falls in.
  Routine Ani();

 private:
  Ref<Skeleton> sg;
};

}  // namespace torvane
