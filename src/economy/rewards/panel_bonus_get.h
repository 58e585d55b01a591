#pragma once

#include "economy/rewards/bonus_vector.h"
#include "engine/animation/tween.h"
#include "engine/core/app_local.h"
#include "frame/panels/panel_base.h"

namespace torvane {

/// The reward dialog. It pays as it opens, so closing it early loses nothing.
class PanelBonusGet : public PanelBase {
 public:
  enum class BonusType {
    Normal,
    FirstGift,
    NormalGift,
    SweetGift,
    SaleGift,
    JokerGift,
    ProgressGift,
    ToolGift,
    LifeGift,
    SeasonGift1,
    SeasonGift2
  };

  static inline AppLocal<BonusType> bonusType;
  /// What Normal pays.
  static inline AppLocal<BonusVector> normalBonus;
  /// Which coin bundle NormalGift pays, 0 to 5.
  static inline AppLocal<int> bundleIdx;
  /// Which pack JokerGift pays, 0 to 2.
  static inline AppLocal<int> jokerBonusType;

  // Each shows and pays a reward.
  static void Open(const BonusVector& bonus);
  static void Open(BonusType type);

  void Bind(Binder& bind) override;
  void OnEnter() override;
  void OnExit() override;

 private:
  static BonusVector BuildBonus();
  void SlideCoinsIn();

  std::vector<Ref<Node>> bonusSlot;
  std::vector<Ref<Label>> bonusSlotText;
  Ref<Node> muitSlot;
  Ref<Node> singleSlot;
  Ref<Label> singleGoldText;
  Ref<Node> objBottomOne;
  Ref<Image> imageBottom;
};

}  // namespace torvane
