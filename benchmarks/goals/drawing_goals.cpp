#include <fmt/core.h>

#include <chrono>
#include <thread>

#include "child_process.h"
#include "engine/app.h"
#include "engine/core/guard.h"
#include "engine/core/parse_value.h"
#include "engine/core/text.h"
#include "engine/render/window.h"
#include "engine/scene/view.h"
#include "engine/ui/draw_order.h"
#include "goal.h"
#include "tour.h"

namespace torvane {
namespace {

using Clock = std::chrono::steady_clock;

constexpr double kFloorGoal = 2;
constexpr double kOverdrawGoal = 2.5;
/// Real time in the window before the measuring starts, for the first frames' unpacking and uploads.
constexpr double kSettleSeconds = 3;
constexpr double kMeasureSeconds = 8;
constexpr int kLevel = 120;

struct Screen {
  std::string name;
  /// Of the save that it is reached from; 0 for a fresh install.
  int level;
  /// The playtest lines that reach it, on the simulated clock.
  std::string script;
};

double SecondsOf(Clock::duration duration) {
  return std::chrono::duration<double>(duration).count();
}

/// Opens every panel in turn over the home screen, offscreen, and names the one that writes the most pixels.
std::string BusiestPanel() {
  Session session;
  PrepareSave(session, kLevel);
  Play(session, "launch\nhome\ndismiss");
  std::pair<double, std::string> busiest;
  for (const std::string& screen : Screens()) {
    if (screen == "MainScene" || screen == "UIMap" || screen == "UIComplete") continue;
    Play(session, fmt::format("open {}\nwait 2", screen));
    DrawList list;
    BuildDrawList(list);
    busiest = std::max(busiest, {list.PixelsCovered(list.Screen()), screen});
    CloseEveryPanel(session);
  }
  return busiest.second;
}

std::vector<Screen> ScreensToDraw() {
  Session session;
  const int table = BusiestLevel(session);
  const std::string home = "launch\nhome\ndismiss\nwait 3";
  const std::string busiest = BusiestPanel();
  return {
      {"title", 0, "launch\nwait 3"},
      {"home", kLevel, home},
      // The piggy bank would otherwise pop up too.
      {"home under the spin event", kLevel,
       "set new_piggy0 int 1\nlaunch\nhome popups\nwait 3\nsees panels UISpin"},
      {fmt::format("table of level {}, midway", table), kLevel,
       fmt::format("launch\nwait 1\ndeal {}\ndismiss\ntapcard hand\nwait 3", table)},
      {"full farm", kLevel, home + "\ntap OnButtonFlowersTaped\nwait 1\ndismiss\nwait 3"},
      {"pinball", kLevel, home + "\ntap ButtonJackpot\nwait 3"},
      {"level complete", kLevel, fmt::format("launch\nwait 1\ndeal {}\nsolve\nwait 8", kLevel)},
      {"busiest other panel, " + busiest, kLevel, fmt::format("{}\nopen {}\nwait 3", home, busiest)},
  };
}

double FloorCores() {
  ChildProcess floor({"floor_window"});
  floor.Await("first frame");
  std::this_thread::sleep_for(std::chrono::seconds(1));
  const double before = floor.ProcessorMilliseconds();
  const auto start = Clock::now();
  std::this_thread::sleep_for(std::chrono::duration<double>(kMeasureSeconds));
  return (floor.ProcessorMilliseconds() - before) / 1e3 / SecondsOf(Clock::now() - start);
}

void MeasureScreen(const Screen& screen) {
  const double floor = FloorCores();
  ChildProcess game({"torvane_goals", "show", fmt::format("{}", screen.level), screen.script});
  game.Await("measuring");
  const double before = game.ProcessorMilliseconds();
  const auto start = Clock::now();
  const std::vector<std::string_view> drawn = Words(game.Await("drawn:"));
  const double cores = (game.ProcessorMilliseconds() - before) / 1e3 / SecondsOf(Clock::now() - start);
  const double framesPerSecond = Parsed<int>(drawn.at(0)) / kMeasureSeconds;
  const double overdraw = Parsed<float>(drawn.at(1));
  Report(fmt::format("{}: processor against the floor", screen.name), cores / floor, "times", Bound::AtMost,
         kFloorGoal);
  Report(fmt::format("{}: overdraw", screen.name), overdraw, "times", Bound::AtMost, kOverdrawGoal);
  Remark(fmt::format("{:.2f} cores, the floor {:.2f}; {:.1f} frames drawn a second", cores, floor,
                     framesPerSecond));
}

}  // namespace

void MeasureDrawing() {
  for (const Screen& screen : ScreensToDraw()) MeasureScreen(screen);
}

void ShowScreen(int level, std::string_view script) {
  Session session;
  if (level > 0) PrepareSave(session, level);
  Play(session, script);
  Window window("Torvane", session.options.windowPixels);
  App& app = App::Current();
  const auto begin = Clock::now();
  auto last = begin;
  bool measuring = false;
  int framesBefore = 0;
  double pixelsBefore = 0;
  double lastFramePixels = 0;
  while (!app.QuitRequested()) {
    const int frames = window.FramesDrawn();
    const double pixels = window.PixelsWritten();
    window.PumpEvents();
    const auto now = Clock::now();
    const float step = static_cast<float>(SecondsOf(now - last));
    last = now;
    session.clock.Advance(step);
    app.Step(step);
    window.Draw();
    TakeCaughtErrors();
    if (window.FramesDrawn() > frames) lastFramePixels = window.PixelsWritten() - pixels;

    const double elapsed = SecondsOf(Clock::now() - begin);
    if (!measuring && elapsed >= kSettleSeconds) {
      measuring = true;
      framesBefore = window.FramesDrawn();
      pixelsBefore = window.PixelsWritten();
      fmt::print(stderr, "measuring\n");
      std::fflush(stderr);
    } else if (measuring && elapsed >= kSettleSeconds + kMeasureSeconds) {
      const int drawn = window.FramesDrawn() - framesBefore;
      const double perFrame = drawn > 0 ? (window.PixelsWritten() - pixelsBefore) / drawn : lastFramePixels;
      const Vec2 size = View::Current().Pixels();
      fmt::print(stderr, "drawn: {} {:.3f}\n", drawn, perFrame / (size.x * size.y));
      std::fflush(stderr);
      measuring = false;
      // Only one report is asked for.
      break;
    }
  }
  // Stays open until it is ended, as the other programs measured do.
  while (!app.QuitRequested()) {
    window.PumpEvents();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
}

}  // namespace torvane
