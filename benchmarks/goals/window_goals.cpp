/*
 * Runs the real game as a child process and measures its launch against that of a bare window, and
 * what it draws and uses while its window is hidden. Both follow the child by waiting for lines of
 * its output.
 */
#include <fmt/core.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "child_process.h"
#include "engine/core/error.h"
#include "engine/core/parse_value.h"
#include "goal.h"
#include "tour.h"

namespace torvane {
namespace {

/// The command that starts the real game on a copy of a save at level 120.
std::vector<std::string> GameCommand(Session& session) {
  PrepareSave(session, 120);
  const std::filesystem::path folder = session.options.dataDir, copy = folder / "copy";
  std::filesystem::create_directory(copy);
  // Commits may still lie only in the write-ahead log, so it is copied along with the database;
  // without it the copy could lack the prepared level.
  for (const char* file : {"save.db", "save.db-wal"}) std::filesystem::copy(folder / file, copy);
  return {"torvane", "--data-dir", copy, "--size", "720x1280", "--log-level", "debug"};
}

struct Launches {
  void Run(const std::vector<std::string>& command) {
    // Taken before the child is created, so that starting and loading the program count as well.
    const double start = WallMilliseconds();
    ChildProcess program(command);
    program.Await("first frame");
    wall.push_back(WallMilliseconds() - start);
    processor.push_back(program.ProcessorMilliseconds());
  }

  std::vector<double> wall;
  std::vector<double> processor;
};

void TellWindow(const ChildProcess& game, std::string_view order) {
  // With --all a window must match both the process and the title, so another copy of the game is
  // left alone.
  const std::string command =
      fmt::format("xdotool search --all --pid {} --name '^Torvane$' {}", game.Id(), order);
  if (std::system(command.c_str()) != 0) throw Error("failed: {}", command);
}

}  // namespace

void MeasureLaunch() {
  constexpr int kRounds = 15;
  Session session;
  const auto command = GameCommand(session);
  Launches bare, game;
  // The two programs take turns, so that a slow spell of the machine falls on both.
  for (int round = 0; round < kRounds; ++round) {
    bare.Run({"bare_window"});
    game.Run(command);
  }
  const auto median = [](const std::vector<double>& times) { return Percentile(times, 0.5); };
  Report("launch to the first title frame, against a bare window", median(game.wall) / median(bare.wall),
         "times", Bound::AtMost, 2);
  Remark(fmt::format("medians by the clock: {:.0f} and {:.0f} ms; of processor time: {:.0f} and {:.0f} ms",
                     median(game.wall), median(bare.wall), median(game.processor), median(bare.processor)));
}

void MeasureMinimised() {
  constexpr int kSeconds = 10;
  Session session;
  ChildProcess game(GameCommand(session));
  game.Await("first frame");
  sleep(2);
  // Without a window manager nothing can be minimised. The game treats a hidden window in the same way.
  TellWindow(game, "windowunmap");
  // The game logs its frame count when hidden and again when shown, and the difference is what it
  // drew in between.
  const int framesBefore = Parsed<int>(game.Await("hidden; frames drawn:"));
  const double before = game.ProcessorMilliseconds();
  sleep(kSeconds);
  // Read before the window is shown again, so that the work of drawing it anew is left out.
  const double spent = game.ProcessorMilliseconds() - before;
  TellWindow(game, "windowmap");
  Report("minimised window: frames drawn", Parsed<int>(game.Await("shown; frames drawn:")) - framesBefore, "",
         Bound::AtMost, 0);
  // Over ten seconds, 200 ms of processor time make the 2 % allowed.
  Report("minimised window: share of one core", 100 * spent / (kSeconds * 1e3), "%", Bound::AtMost, 2);
}

}  // namespace torvane
