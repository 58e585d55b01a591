#pragma once

#include <vector>

#include "engine/core/enum.h"
#include "engine/core/math.h"
#include "engine/layout/layout.h"
#include "frame/singleton.h"

namespace torvane {

class Animator;
class Label;

TORVANE_ENUM(ComboBonusType, Joker, Coins, Cards, Seeds);

/// The bar that lights a slot for every pick in a row and pays a reward when all are lit.
class ComboBonus : public MonoSingleton<ComboBonus> {
 public:
  void Bind(Binder& bind) override;
  void OnEnable() override;

  /// Whether the player has come far enough to be shown the bar.
  static bool IsUnlocked();
  /// How many rewards were ever granted.
  static int BonusIndex();

  /// One table pick; `startPos` is where the card lay.
  void AddCombo(bool isRed, Vec3 startPos);
  /// The run is broken.
  void ClearCombo();
  /// Hand cards or a joker have been earned and are not yet on their way.
  bool IsGrantingCards() const { return owesCards; }

 private:
  void SetRewardContent();
  Routine CountPick(int count, bool isRed, Vec3 startPos);
  Routine HideSlots();
  void Grant();
  Routine FlyCoins(int amount);
  Routine FlySeeds();
  Routine FlyIcons(std::string layout, int count, Ref<Node> end);

  Ref<Node> objContent;
  Ref<Node> imageBackground;
  std::vector<Ref<Animator>> itemAnimators;
  Ref<Animator> bonusAnimator;
  /// Holds what flies to and from the reward icon, clear of its shaking.
  Ref<Node> flights;
  /// By ComboBonusType.
  std::vector<Ref<Node>> objBonusContent;
  Ref<Label> textCardCount;
  Ref<Label> textCoinsCount;
  Ref<Label> textSeedsCount;
  Ref<Node> transformCoinsEnd;
  Ref<Node> transformSeedsEnd;
  LayoutName addEffect;

  ComboBonusType rewardType = ComboBonusType::Coins;
  int rewardNeedCount = 0;
  int bonusCount = 0;
  int currentCombo = 0;
  /// From the pick that fills the bar until the next reward is set up.
  bool isGranting = false;
  bool owesCards = false;
  /// Counts the broken runs.
  int clears = 0;
};

}  // namespace torvane
