#pragma once

#include <vector>

#include "engine/core/signal.h"
#include "frame/singleton.h"
#include "levels/chests/chest_reward.h"

namespace torvane {

/// The chest that the stars of passed levels fill.
class StarChestModel : public BaseSingleton<StarChestModel> {
 public:
  static constexpr int MAX_STARS = 20;

  /// The stars that have reached the chest; those still flying to it are not counted yet.
  int GetStarCount() const;
  bool IsFull() const { return GetStarCount() >= MAX_STARS; }
  /// Saves at once the stars about to fly to the chest, as many as it has room for, so that they reach the
  /// disk in the same commit as whatever marks them sent. Each then shows as it lands, with AddOneStar.
  void SendStars(int count);
  /// A star reaches the chest: one of those sent, or else one more. A star that finds the chest full is lost.
  void AddOneStar();
  /// Shows at once the sent stars that will not land.
  void LandSentStars();

  /// Whether any star chest has ever been opened.
  bool IsOpened() const;
  /// Empties the chest and moves on to the next.
  void SetOpened();
  int GetChestIndex() const;

  // Card 0 to 2 of the present chest. From the eleventh chest on, every call draws anew.
  GameItem GetItemType(int itemIndex) const;
  int GetItemCount(int itemIndex) const;
  /// All that the present chest can pay, each once and coins first: its own cards, or what the draw can give.
  std::vector<GameItem> PossibleItems() const;

  /// From the opening of the panel until the rewards are paid.
  bool isOpening = false;
  Signal<> actionStarChanged;
  Signal<> actionChestChanged;

 private:
  /// Saved, and not yet landed.
  int starsOnTheWay = 0;
};

}  // namespace torvane
