/*
 * Times the frames of a table of 60 cards and a 30-card hand while a script plays it. Playtest
 * commands set up the session, then each iteration steps one frame and rebuilds the draw list,
 * with three picks and then a full undo in every 80 frames.
 */
#include <benchmark/benchmark.h>

#include "cardtable/game_manager.h"
#include "engine/render/draw_list.h"
#include "engine/ui/draw_order.h"
#include "playtest/command.h"
#include "playtest/session.h"

namespace torvane {
namespace {

/// Budget: 1 ms. Sixty table cards and thirty in the hand, with a pick every third of a second.
void SixtyCardTableInMidRun(benchmark::State& state) {
  constexpr int kFramesPerPick = 20;
  constexpr int kPicksPerRun = 4;

  Session session;
  const auto play = [&session](const std::string& line) { RunCommand(session, line); };
  std::string hand = "0";
  for (int i = 1; i < 30; ++i) hand += ",5";
  std::string cards = "4:9";
  for (int i = 1; i < 60; ++i) cards += i % 2 == 1 ? ",^5:1000" : i % 4 == 0 ? ",13:3" : ",2:7";
  for (const char* line : {"set First int 1", "set open_level_count int 12", "launch"}) play(line);
  play("sketch 6 " + hand + " " + cards);
  play("deal 6");

  DrawList list;
  int frame = 0;
  for ([[maybe_unused]] auto _ : state) {
    if (++frame % (kFramesPerPick * kPicksPerRun) == 0) {
      while (GameManager::Instance().UnDo()) {
      }
    } else if (frame % kFramesPerPick == 0) {
      // A tap runs frames of its own.
      state.PauseTiming();
      // Frames 20, 40 and 60 give indices 33, 34 and 35, and frame 80 undoes instead. The
      // remainder keeps the index within 32 to 51, below the 60 cards laid out.
      play("tapcard table " + std::to_string(32 + frame / kFramesPerPick % 20));
      state.ResumeTiming();
    }
    session.Frame();
    BuildDrawList(list);
  }
  state.counters["batches"] = static_cast<double>(list.Batches().size());
  state.counters["cards"] = static_cast<double>(GameManager::Instance().tableCardList.size());
}
// 1200 frames are 15 whole runs of 80, so the card count is read just after an undo.
BENCHMARK(SixtyCardTableInMidRun)->Unit(benchmark::kMillisecond)->Iterations(1200);

}  // namespace
}  // namespace torvane
