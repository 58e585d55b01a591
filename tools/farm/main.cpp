/*
 * A command-line tool with two uses of the same curves file. "bake" makes the farm's tables and
 * writes them scrambled with a key from a settings file. "pace" feeds the gold cards of all levels
 * to a simulated player, prints and plots when the lands open, and fails if that misses the limits
 * below.
 */
#include <cstdio>

#include "cardtable/rules/level_list.h"
#include "cardtable/rules/level_reader.h"
#include "farm/tables/table_format.h"
#include "layout_key.h"
#include "pacing.h"
#include "tables.h"

using namespace torvane;

namespace {

constexpr double kLongestSeedWait = 3;
constexpr int kSecondLandByLevel = 15;

void Bake(const Curves& curves, const std::string& settings, const std::string& folder) {
  // The key is read and measured before the first table is written, so one of the wrong length
  // leaves the folder as it was.
  const std::string key = ReadKey(settings, "farm-key");
  if (key.size() != kFarmKeyLength)
    throw Error("{}: farm-key must have {} characters", settings, kFarmKeyLength);
  for (const auto& [name, text] : MakeTables(curves)) {
    WriteFile(fmt::format("{}/{}.bytes", folder, name), ScrambleTable(text, key));
  }
}

/// Prints and plots the simulated player's progress, and throws if it misses the aims.
void Pace(const Curves& curves, const std::string& levelFolder, const std::string& plot) {
  std::vector<int> goldCards;
  // Levels count from 1 and their files have three digits, as in Level007.xml; the card of level n
  // ends up at index n - 1.
  for (int level = 1; level <= kLevelCount; ++level) {
    goldCards.push_back(
        ParseLevel(ReadFile(fmt::format("{}/Level{:03}.xml", levelFolder, level))).TargetCard());
  }
  const std::vector<Opening> openings = SimulatePacing(curves, goldCards);
  // Written before the limits are checked, so a run that misses them still leaves its plot to look
  // at.
  WriteFile(plot, PlotPacing(openings));

  fmt::print("land level   day  wait\n");
  double longestWait = 0;
  for (int land = 1; const Opening& opening : openings) {
    fmt::print("{:4} {:5} {:5.1f} {:5.1f}\n", land++, opening.level, opening.day, opening.seedWait);
    longestWait = std::max(longestWait, opening.seedWait);
  }
  // Has to come before `openings[1]` is read, as the list may be shorter when lands stay shut.
  if (openings.size() < kLandCount) throw Error("only {} lands open by the last level", openings.size());
  if (openings[1].level > kSecondLandByLevel) throw Error("the second land opens too late");
  // A wait of exactly 3 days still passes.
  if (longestWait > kLongestSeedWait) throw Error("a wait for seeds lasts {:.1f} days", longestWait);
}

}  // namespace

int main(int argc, char** argv) {
  // Any other number of arguments gives an empty command, which ends in the usage text and exit
  // code 2. An Error further down gives 1.
  const std::string_view command = argc == 5 ? argv[1] : "";
  if (command != "bake" && command != "pace") {
    std::fputs(
        "usage: farm_tables bake CURVES SETTINGS_FILE OUTPUT_FOLDER\n"
        "       farm_tables pace CURVES LEVEL_FOLDER PLOT.svg\n",
        stderr);
    return 2;
  }
  // Bake and Pace take the same parameters, so one call serves either. The curves are read first
  // for both, and a fault in them stops the run before anything is written.
  try {
    (command == "bake" ? Bake : Pace)(Curves::Read(argv[2]), argv[3], argv[4]);
  } catch (const Error& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
}
