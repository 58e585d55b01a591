/*
 * Derives a level's goals from the marks in its grid and picks the deal for a visit.
 */
#include "cardtable/rules/level_data.h"

#include "cardtable/rules/level_list.h"
#include "cardtable/rules/map_cell_code.h"

namespace torvane {
namespace {

int CountCards(const CellGrid& map, bool MapCellCode::*mark) {
  int count = 0;
  for (const Cell cell : map.Cards()) count += MapCellCode::Decode(map.At(cell)).*mark;
  return count;
}

}  // namespace

int LevelData::TargetCard() const {
  return CountCards(map, &MapCellCode::gold);
}

// With 3 gold and 4 blue cards the goal is min(4, 5 - 3) = 2 blue; 6 gold cards make it -1.
int LevelData::BlueCardCount() const {
  return std::min(CountCards(map, &MapCellCode::blue), kMaxGoalCards - TargetCard());
}

Deal LevelData::DealFor(int level, int visit) const {
  const int number = AlwaysPlaysFirstDeal(level) ? 1 : visit;
  // The third visit to a level with two deals gets the empty Deal, which counts as random.
  return number >= 1 && number <= std::ssize(deals) ? deals[number - 1] : Deal{};
}

}  // namespace torvane
