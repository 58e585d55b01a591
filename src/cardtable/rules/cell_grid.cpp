/*
 * Stores the cell codes in one flat array and answers from it which cards lie over which. Cards
 * and At share one numbering, with columns running fastest and layers slowest. Both cover queries
 * scan a 3 x 3 block per layer with AddCardsAround, which relies on At giving 0 beyond the edges.
 */
#include "cardtable/rules/cell_grid.h"

namespace torvane {

CellGrid::CellGrid(int layers, int rows, int columns)
    : layers(layers), rows(rows), columns(columns), codes(layers * rows * columns) {}

bool CellGrid::Contains(Cell cell) const {
  return cell.layer >= 0 && cell.layer < layers && cell.row >= 0 && cell.row < rows && cell.column >= 0 &&
         cell.column < columns;
}

int CellGrid::At(Cell cell) const {
  return Contains(cell) ? codes[IndexOf(cell)] : 0;
}

void CellGrid::Set(Cell cell, int code) {
  if (Contains(cell)) codes[IndexOf(cell)] = code;
}

std::vector<Cell> CellGrid::Cards() const {
  std::vector<Cell> cards;
  for (int i = 0; i < static_cast<int>(codes.size()); ++i) {
    // Undoes IndexOf: in a grid of 2 layers, 3 rows and 4 columns, index 17 gives layer 1, row 1,
    // column 1.
    if (codes[i] != 0) cards.push_back({i / (rows * columns), i / columns % rows, i % columns});
  }
  return cards;
}

void CellGrid::AddCardsAround(Cell centre, std::vector<Cell>& cards) const {
  for (int row = centre.row - 1; row <= centre.row + 1; ++row) {
    for (int column = centre.column - 1; column <= centre.column + 1; ++column) {
      if (At({centre.layer, row, column}) != 0) cards.push_back({centre.layer, row, column});
    }
  }
}

// Climbs from layer to layer on its own copy of the cell and stops at the first layer with a card
// near.
bool CellGrid::IsCovered(Cell cell) const {
  std::vector<Cell> above;
  while (above.empty() && ++cell.layer < layers) AddCardsAround(cell, above);
  return !above.empty();
}

std::vector<Cell> CellGrid::CardsBeneath(Cell cell) const {
  std::vector<Cell> beneath;
  while (--cell.layer >= 0) AddCardsAround(cell, beneath);
  return beneath;
}

}  // namespace torvane
