/*
 * Plays scripted screens on a timed session and reports frame times and batch counts against
 * goals. One pass visits home, pinball, the full farm and the busiest level's table in a single
 * run; the other opens each panel after a new launch. Both call Forget before a screen, so that
 * earlier frames do not count towards it.
 */
#include <fmt/core.h>

#include "goal.h"
#include "tour.h"

namespace torvane {
namespace {

// The first two are in milliseconds; 16 is just under a sixtieth of a second, 16.7.
constexpr double kFrameGoal = 1;
constexpr double kSlowestFrameGoal = 16;
constexpr int kBatchGoal = 60;

/// `arrival` counts for the slowest frame only.
void MeasureScreen(TimedSession& session, std::string_view name, std::string_view arrival,
                   std::string_view play) {
  session.Forget();
  Play(session, arrival);
  // Marks where the arrival's frames end: if it took 60, the percentile and median start from
  // index 60, while the slowest frame is sought from index 0.
  const size_t first = session.frameMilliseconds.size();
  Play(session, play);
  const std::vector played(session.frameMilliseconds.begin() + first, session.frameMilliseconds.end());
  Report(fmt::format("{}: step and draw list, 99th percentile", name), Percentile(played, 0.99), "ms",
         Bound::AtMost, kFrameGoal);
  Remark(fmt::format("median {:.2f} ms over {} frames", Percentile(played, 0.5), played.size()));
  Report(fmt::format("{}: slowest frame, arrival included", name), Percentile(session.frameMilliseconds, 1),
         "ms", Bound::AtMost, kSlowestFrameGoal);
  Report(fmt::format("{}: batches", name), session.mostBatches, "", Bound::AtMost, kBatchGoal);
}

}  // namespace

// Each script starts from the screen where the last one ended, so their order matters, and the
// plays between them lead out of pinball before the farm and home from the farm before the table.
void MeasureBusyScreens() {
  TimedSession session;
  const int level = BusiestLevel(session);
  PrepareSave(session, level);
  Play(session, "launch\nwait 1");
  MeasureScreen(session, "home", "home\ndismiss", "wait 20");
  MeasureScreen(
      session, "pinball", "tap ButtonJackpot\nwait 1",
      "tap ButtonDrop\nawait panels UISuccessful\nwait 5\ntap ButtonDrop\nawait panels UISuccessful\nwait 5");
  Play(session, "dismiss");
  MeasureScreen(session, "full farm", "tap OnButtonFlowersTaped\nwait 1\ndismiss",
                "wait 20\ndrag 600 1000 600 450 0.3\nwait 2\ndrag 600 1000 600 450 0.1\nwait 20");
  Play(session, "tap OnButtonHomeTaped\nwait 1");
  MeasureScreen(session, fmt::format("table of level {}", level), fmt::format("deal {}", level),
                "solve\nwait 5");
}

void MeasureFirstOpenings() {
  constexpr int kLevel = 120;
  constexpr size_t kNamed = 5;
  TimedSession session;
  PrepareSave(session, kLevel);
  Play(session, "launch");
  std::vector<std::pair<double, std::string>> frames;
  std::pair<size_t, std::string> busiest;
  for (const std::string& screen : Screens()) {
    // Not every panel can be closed, and a new App has not met the panel's layout before.
    Play(session, "quit\nlaunch\nhome\ndismiss");
    session.Forget();
    session.PlayAsOneFrame("open " + screen);
    session.Wait(2);
    frames.emplace_back(Percentile(session.frameMilliseconds, 1), screen);
    // Pairs compare by batches first and then by name, so a tie goes to the name that sorts later.
    busiest = std::max(busiest, {session.mostBatches, screen});
  }
  std::ranges::sort(frames, std::greater{});
  Report(fmt::format("first opening of {} panels: slowest frame", frames.size()), frames[0].first, "ms",
         Bound::AtMost, kSlowestFrameGoal);
  std::string slowest;
  // Needs at least kNamed screens, since frames is indexed from 0 to 4.
  for (size_t i = 0; i < kNamed; ++i)
    slowest += fmt::format("{} {:.1f}  ", frames[i].second, frames[i].first);
  Remark(slowest);
  Report(fmt::format("busiest panel, {}: batches", busiest.second), busiest.first, "", Bound::AtMost,
         kBatchGoal);
}

}  // namespace torvane
