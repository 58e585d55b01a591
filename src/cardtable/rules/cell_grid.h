#pragma once

#include <compare>
#include <vector>

namespace torvane {

/// Layer 0 lies lowest, row 0 is the top row and column 0 the left one. A card is two cells wide and high.
struct Cell {
  int layer = 0;
  int row = 0;
  int column = 0;

  /// Sorts into the order of the deal.
  auto operator<=>(const Cell&) const = default;
};

/// The cell codes of a board. Which card covers which follows from this grid alone, wherever the cards
/// are drawn.
class CellGrid {
 public:
  CellGrid() = default;
  /// All cells empty.
  CellGrid(int layers, int rows, int columns);

  int Layers() const { return layers; }
  int Rows() const { return rows; }
  int Columns() const { return columns; }

  /// 0, the empty code, outside the grid.
  int At(Cell cell) const;
  /// Does nothing outside the grid.
  void Set(Cell cell, int code);

  /// The cells that hold a card, in the order of the deal.
  std::vector<Cell> Cards() const;

  /// Whether a card lies on any higher layer, at most one row and one column away.
  bool IsCovered(Cell cell) const;

  /// The cards that one in this cell covers, in the order they turn over: from the nearest layer down.
  std::vector<Cell> CardsBeneath(Cell cell) const;

  bool operator==(const CellGrid&) const = default;

 private:
  bool Contains(Cell cell) const;
  int IndexOf(Cell cell) const { return cell.column + columns * (cell.row + rows * cell.layer); }
  void AddCardsAround(Cell centre, std::vector<Cell>& cards) const;

  int layers = 0;
  int rows = 0;
  int columns = 0;
  std::vector<int> codes;
};

}  // namespace torvane
