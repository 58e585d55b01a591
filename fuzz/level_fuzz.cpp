/*
 * Parses the input as a level, lays out its board, and checks the geometry, the covering of cards
 * and the size of fixed deals.
 */
#include <cmath>

#include "cardtable/rules/board_geometry.h"
#include "cardtable/rules/level_reader.h"
#include "engine/core/error.h"
#include "fuzz.h"

void torvane::Fuzz(std::string_view input) {
  LevelData level;
  try {
    level = ParseLevel(input);
  } catch (const Error&) {
    return;
  }
  const BoardGeometry board(level);
  Require(std::isfinite(board.scale) && board.scale > 0, "the board has a size");
  for (const CardPlace& card : board.cards) {
    // A NaN or an infinity in one of the three leaves the sum non-finite too, so one test covers
    // them together.
    Require(std::isfinite(card.position.x + card.position.y + card.angle), "every card has a place");
    for (const Cell cell : level.map.CardsBeneath(card.cell))
      Require(level.map.IsCovered(cell), "a card beneath another is covered");
  }
  try {
    RequireShippedSpan(level);
  } catch (const Error&) {
  }
  for (int visit = 1; visit <= 3; ++visit) {
    const size_t dealt = level.DealFor(7, visit).fixedTableCrad.size();
    Require(dealt == 0 || dealt == board.cards.size(), "a fixed deal fills the table");
  }
}
