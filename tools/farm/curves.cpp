/*
 * Reads the farm's balance settings and answers what a land yields and costs at a given level.
 * Read derives the starting output and cost series of the lands from seed prices and a few
 * settings; Output and Cost then work from those stored values. AmountText shortens large amounts
 * to a few digits and a unit.
 */
#include "curves.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/error.h"
#include "engine/core/files.h"
#include "engine/core/text.h"
#include "farm/big_num.h"
#include "farm/tables/table_format.h"

namespace torvane {
namespace {

using Lines = std::map<std::string, std::vector<double>>;

Lines ReadLines(const std::string& path) {
  Lines lines;
  const std::string text = ReadFile(path);
  for (const std::string_view line : Split(text, '\n')) {
    const auto words = Words(Split(line, '#').front());
    for (size_t i = 1; i < words.size(); ++i) {
      const double number = ParseNumber<double>(words[i]).value_or(0);
      // A word that is not a number has become 0 and fails here too. A name without numbers gets
      // no entry, so it later counts as missing, and the lists in the map are never empty.
      if (number <= 0) throw Error("{}: {} takes positive numbers, not {}", path, words[0], words[i]);
      lines[std::string(words[0])].push_back(number);
    }
  }
  return lines;
}

}  // namespace

Curves Curves::Read(const std::string& path) {
  const Lines lines = ReadLines(path);
  const auto number = [&](const std::string& name, size_t index = 0) {
    const auto found = lines.find(name);
    if (found == lines.end()) throw Error("{}: {} is missing", path, name);
    // The last number stands for all later ones: with "2 3", land 0 gets 2 and every other land 3.
    return found->second[std::min(index, found->second.size() - 1)];
  };

  Curves curves;
  curves.workSeconds = number("work_seconds");
  curves.walkSeconds = number("walk_seconds");
  curves.bonusFactor = number("bonus_factor");
  for (int land = 0; land < kLandCount; ++land) {
    const double goal =
        land + 1 < kLandCount ? SeedPrice(land + 1) : SeedPrice(land) * number("last_land_ratio");
    // A land's first output is the price of the next land divided by the effort: a price of 1000
    // and an effort of 50 give 20. The last land has no successor, so its own price is scaled
    // instead.
    const double output = goal / number("effort", land);
    curves.firstOutput.push_back(output);
    curves.costs.push_back({output * number("first_cost_cycles", land), number("cost_growth", land)});
  }
  curves.elevator = {number("elevator"), number("elevator", 1)};
  curves.warehouse = {number("warehouse"), number("warehouse", 1)};
  curves.managers = {number("managers"), number("managers", 1)};
  return curves;
}

double Curves::Series::At(int row) const {
  return first * std::pow(growth, row);
}

double Curves::Output(int land, int level) const {
  // Levels count from 0 here but from 1 in kBonusLevels, hence `level + 1`. The final -1 means
  // that reaching the first entry brings no bonus yet.
  const auto bonuses = std::ranges::upper_bound(kBonusLevels, level + 1) - kBonusLevels.begin() - 1;
  return firstOutput.at(land) * (level + 1) * std::pow(bonusFactor, bonuses);
}

double Curves::Cost(int land, int level) const {
  return std::round(costs.at(land).At(level));
}

double SeedPrice(int land) {
  const BigNum price(kLandSeedPrices.at(land));
  return price.Mantissa() * std::pow(1000.0, price.UnitIndex());
}

std::string AmountText(double amount, int digits) {
  // Rounding comes before the unit is chosen: with 3 digits, 999.96 becomes 1000 and then 1 of the
  // next unit. `digits` should be at least 3, since 120 with 2 digits would print as 1.2e+02.
  amount = *ParseNumber<double>(fmt::format("{:.{}e}", amount, digits - 1));
  int unit = 0;
  // The limit lies just below 1000 so that a small error from the divisions cannot leave an amount
  // that prints as 1e+03.
  for (; amount >= 999.9999; ++unit) amount /= 1000;
  if (unit > BigNum::unitMax) throw Error("an amount outgrows the last unit");
  return fmt::format("{:.{}g}{}", amount, digits, BigNum::UnitText(unit));
}

}  // namespace torvane
