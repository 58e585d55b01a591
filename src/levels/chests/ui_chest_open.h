#pragma once

#include <optional>

#include "frame/panels/ui_base_panel.h"
#include "levels/chests/chest_claim.h"

namespace torvane {

class Label;
class Skeleton;

/// Opens either kind of chest, card by card.
class UIChestOpen : public UIBasePanel {
 public:
  static inline AppLocal<ChestType> chestType;

  static void Open(ChestType type);

  void Bind(Binder& bind) override;
  void OnEnter() override;
  void OnExit() override;

  void OnButtonOpenTaped();
  void OnButtonClaimTaped();

 private:
  Routine ShowUp();
  Routine Reveal();
  void ShowCard(int card);

  /// The level chest and the star chest.
  Ref<Skeleton> blueChestSA;
  Ref<Skeleton> purpleChestSA;
  Ref<Label> textTitle;
  Ref<Node> objButtonOpen;
  Ref<Node> objButtonClaim;
  std::vector<Ref<Animator>> animatorCards;
  std::vector<Ref<GameItems>> gameItems;
  std::vector<Ref<Label>> textItemCounts;

  Ref<Skeleton> chest;
  /// Empty once it has been claimed.
  std::optional<ChestClaim> claim;
  bool revealing = false;
};

}  // namespace torvane
