#include "cardtable/rules/board_geometry.h"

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

}  // namespace

BoardGeometry::BoardGeometry(const LevelData& level) {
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
}

}  // namespace torvane
