#include "cardtable/rules/board_geometry.h"

#include <algorithm>
#include <limits>

namespace torvane {
namespace {

constexpr float kBoardCentreY = 2.7f;
constexpr float kMaxFittedScale = 1.2f;

float WidthFit(int columns) {
  switch (columns) {
    case 14: return 0.88f;
    case 15: return 0.8f;
    case 16: return 0.77f;
    case 18: return 0.69f;
    default: return 630 / (std::floor(columns / 2.0f) * 108.9f);
  }
}

float HeightFit(int rows) {
  return rows == 8 ? 0.8f : 477 / (static_cast<float>(rows) * 0.5f * 170.5f);
}

/// The box around the cards, local to the board; a turned card counts as wide as it is long.
Rect CardBounds(const std::vector<CardPlace>& cards) {
  Rect bounds{cards.front().position, cards.front().position};
  for (const CardPlace& card : cards) {
    const Vec2 reach = card.angle == 0 ? kCardSize / 2.0f : Vec2(Length(kCardSize) / 2);
    bounds = bounds.Union({card.position - reach, card.position + reach});
  }
  return bounds;
}

/// How much larger the board could grow, about its own origin, before it met the edge of a play area that is
/// `extraHeight` taller.
float Room(const BoardGeometry& board, float extraHeight) {
  const Rect area{kPlayArea.min - Vec2(0, extraHeight / 2), kPlayArea.max + Vec2(0, extraHeight / 2)};
  const Rect bounds = CardBounds(board.cards);
  float room = std::numeric_limits<float>::max();
  for (int axis = 0; axis < 2; ++axis) {
    for (const auto& [reach, edge] :
         {std::pair{bounds.min[axis], area.min[axis]}, {bounds.max[axis], area.max[axis]}}) {
      if (reach * board.scale != 0)
        room = std::min(room, (edge - board.position[axis]) / (reach * board.scale));
    }
  }
  return room;
}

/// A board grows with the room that a taller window adds, so that one held by the height grows with it, and
/// one held by the width stays; never beyond the edges, nor smaller.
float Growth(const BoardGeometry& board, float extraHeight) {
  const float room = Room(board, extraHeight);
  return std::max(1.0f, std::min(room, room / Room(board, 0)));
}

}  // namespace

Rect Bounds(const std::vector<CardPlace>& cards) {
  Rect bounds{cards.front().position, cards.front().position};
  for (const CardPlace& card : cards) {
    const float cosine = std::abs(std::cos(Radians(card.angle))),
                sine = std::abs(std::sin(Radians(card.angle)));
    const Vec2 reach =
        Vec2(cosine * kCardSize.x + sine * kCardSize.y, sine * kCardSize.x + cosine * kCardSize.y) / 2.0f;
    bounds = bounds.Union({card.position - reach, card.position + reach});
  }
  return bounds;
}

BoardGeometry::BoardGeometry(const LevelData& level, float extraHeight) {
  const CellGrid& map = level.map;
  const std::vector<Cell> cells = map.Cards();
  if (cells.empty()) return;

  const auto [top, bottom] = std::ranges::minmax(cells, {}, &Cell::row);
  const auto [left, right] = std::ranges::minmax(cells, {}, &Cell::column);
  const float fit = std::min(WidthFit(right.column - left.column + 2), HeightFit(bottom.row - top.row + 2));
  scale = level.mapScale != 0 ? level.mapScale : std::min(fit, kMaxFittedScale);

  const bool onGrid = level.tableCardPos.empty();
  position.y = kBoardCentreY + (onGrid ? top.row + bottom.row + 2 - map.Rows() : 0);

  for (const Cell cell : cells) {
    const Vec2 steps{cell.column - map.Columns() * 0.5f + 1, map.Rows() * 0.5f - cell.row - 1};
    const std::size_t index = cards.size();
    cards.push_back({cell, onGrid ? steps * kCellStep : level.tableCardPos[index],
                     level.tableCardAngle.empty() ? 0 : level.tableCardAngle[index]});
  }
  if (extraHeight <= 0) return;
  const float highest = CardBounds(cards).max.y;
  const float gap = kPlayArea.max.y - (position.y + scale * highest);
  scale *= Growth(*this, extraHeight);
  // It hangs as far below the HUD as on a 720 x 1280 window, and leaves the height it does not grow into
  // above the piles.
  const float tallGap = kPlayArea.max.y + extraHeight / 2 - (position.y + scale * highest);
  position.y += std::max(0.0f, tallGap - std::max(gap, 0.0f));
}

}  // namespace torvane
