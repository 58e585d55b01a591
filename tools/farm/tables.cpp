#include "tables.h"

#include <fmt/core.h>

#include <algorithm>

#include "farm/big_num.h"
#include "farm/tables/table_format.h"

namespace torvane {
namespace {

/// As many as the game shows, so that a single upgrade costs exactly what its button says.
constexpr int kPriceDigits = 3;
constexpr int kSpeedDigits = 6;

/// The game reads neither the first column (the level) nor the last two (the output, and a filler).
std::string LevelTable(const Curves& curves, int land) {
  std::string text;
  // With a clerk for every second of the cycle, the output is the capacity.
  const double clerks = curves.workSeconds + curves.walkSeconds;
  for (int level = 0; level < kLandLevels; ++level) {
    const double capacity = curves.Output(land, level);
    text += fmt::format(
        "{}\t{}\t{}\t{}\t{:g}\t{:g}\t{}\t0\n", level + 1, AmountText(curves.Cost(land, level), kPriceDigits),
        AmountText(capacity, kSpeedDigits), AmountText(capacity / curves.workSeconds, kSpeedDigits + 1),
        kWalkLength / curves.walkSeconds, clerks, AmountText(capacity, kPriceDigits));
  }
  return text;
}

/// Summed from the level table's own texts, with the game's own arithmetic.
std::string OpenTable(const Curves& curves, int land) {
  std::vector<BigNum> costs;
  for (int level = 0; level < kLandLevels; ++level)
    costs.emplace_back(AmountText(curves.Cost(land, level), kPriceDigits));
  const auto sum = [&](int first, int count) {
    BigNum total;
    for (int level = first; level < std::min(first + count, kLandLevels); ++level)
      total = total + costs[level];
    return total.GetStringForShow();
  };
  std::string text;
  for (int level = 0; level < kLandLevels; ++level)
    text += fmt::format("{}\t{}\n", sum(level, 10), sum(level, 100));
  return text;
}

/// Level, cost, then `figures` columns that grow with the level.
std::string BuildingTable(Curves::Series costs, int rows, int figures) {
  std::string text;
  for (int row = 0; row < rows; ++row) {
    text += fmt::format("{}\t{}", row + 1, AmountText(costs.At(row), kPriceDigits));
    for (int figure = 1; figure <= figures; ++figure)
      text += "\t" + AmountText((row + 1) * figure, kPriceDigits);
    text += "\t0\n";
  }
  return text;
}

std::string ManagerTable(Curves::Series costs) {
  std::string text;
  for (int row = 0; row < kManagerRows; ++row)
    text += fmt::format("{}\t{}\n", row + 1, AmountText(costs.At(row), kPriceDigits));
  return text;
}

}  // namespace

std::map<std::string, std::string> MakeTables(const Curves& curves) {
  std::map<std::string, std::string> tables{{"elevator", BuildingTable(curves.elevator, kElevatorRows, 4)},
                                            {"warehouse", BuildingTable(curves.warehouse, kWarehouseRows, 5)},
                                            {"managers", ManagerTable(curves.managers)}};
  for (int land = 0; land < kLandCount; ++land) {
    tables[std::to_string(land + 1)] = LevelTable(curves, land);
    tables[std::to_string(land + 1) + "_open"] = OpenTable(curves, land);
  }
  return tables;
}

}  // namespace torvane
