/*
 * Measures the time and heap that loading the farm's tables takes, and the cost of a table frame
 * while lands produce. The second benchmark runs with no lands and with kLandCount, and its budget
 * limits the difference between the two.
 */
#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <malloc.h>

#include "engine/core/files.h"
#include "farm/tables/data_util.h"
#include "playtest/command.h"
#include "playtest/session.h"

namespace torvane {
namespace {

double HeapMegabytes() {
  // Large blocks that the allocator maps on their own are not part of uordblks, so hblkhd is
  // added.
  const auto heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd) / 1e6;
}

/// Budget: 30 ms and 15 MB.
void FarmTablesLoad(benchmark::State& state) {
  Session session;
  session.StartEmpty();
  const auto source = [](const std::string& resource) { return ReadFile(AssetPath(resource + ".bytes")); };
  for ([[maybe_unused]] auto _ : state) {
    const double before = HeapMegabytes();
    DataUtil::Tables tables;
    DataUtil::Load(tables, source, session.options.farmKey);
    // Read while the tables are still alive. Each iteration overwrites the value, so the last one
    // is reported.
    state.counters["MB"] = HeapMegabytes() - before;
  }
}
BENCHMARK(FarmTablesLoad)->Unit(benchmark::kMillisecond);

/// Budget: thirty lands add 0.1 ms to the frame with none.
void TableFrameWithProducingLands(benchmark::State& state) {
  Session session;
  const auto play = [&session](const std::string& line) { RunCommand(session, line); };
  for (const char* line : {"launch", "quit", "set open_level_count int 40"}) play(line);
  play(fmt::format("set farm_land_unlock_count0_0_0 int {}", state.range(0) + 1));
  // For an argument of 3, the count above is 4 and lands 0 to 2 are opened.
  for (int land = 0; land < state.range(0); ++land)
    play(fmt::format("set farm_land_opened_{}0_0_0 int 1", land));
  for (const char* line : {"launch", "wait 1", "deal 40"}) play(line);
  for ([[maybe_unused]] auto _ : state) session.Frame();
}
BENCHMARK(TableFrameWithProducingLands)
    ->Unit(benchmark::kMillisecond)
    ->Arg(0)
    ->Arg(kLandCount)
    ->Iterations(6000);

}  // namespace

}  // namespace torvane
