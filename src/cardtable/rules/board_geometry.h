#pragma once

#include <vector>

#include "cardtable/rules/level_data.h"

namespace torvane {

/// From one cell to the next, in world units at board scale 1: half a card and a little air.
inline constexpr Vec2 kCellStep{1.5f, 2.1f};
/// The part of a card that shows and takes taps.
inline constexpr Vec2 kCardSize{2.85f, 4.1f};
/// The part of the world that the HUD leaves to the board: pixels 8 to 712 across and 220 to 868 down on a
/// 720 x 1280 screen.
inline constexpr Rect kPlayArea{{-9.9f, -6.4f}, {9.9f, 11.8f}};
/// Below this the ranks are hard to read on a phone.
inline constexpr float kSmallestScale = 0.66f;

struct CardPlace {
  Cell cell;
  /// Local to the board.
  Vec2 position{0};
  /// Degrees, anticlockwise as the player sees the card.
  float angle = 0;
};

/// Where the board and its cards come to rest. A window taller than 720 x 1280 gives the board `extraHeight`
/// more world units of height, half above and half below the play area, which a tall board grows into. A
/// board that leaves some of it keeps its distance from the HUD, and the rest falls to the piles.
struct BoardGeometry {
  explicit BoardGeometry(const LevelData& level, float extraHeight = 0);

  float scale = 1;
  Vec2 position{0};
  /// In the order of the deal.
  std::vector<CardPlace> cards;
};

/// The box around the cards, local to the board, each turned card by its corners.
Rect Bounds(const std::vector<CardPlace>& cards);

}  // namespace torvane
