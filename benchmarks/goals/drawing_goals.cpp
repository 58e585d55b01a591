#include <fmt/core.h>

#include <sys/ipc.h>
#include <sys/shm.h>

#include <chrono>
#include <thread>

#include "child_process.h"
#include "engine/app.h"
#include "engine/core/error.h"
#include "engine/core/guard.h"
#include "engine/core/parse_value.h"
#include "engine/core/text.h"
#include "engine/render/window.h"
#include "engine/scene/view.h"
#include "engine/ui/draw_order.h"
#include "goal.h"
#include "tour.h"

// Last, for the names that X11 defines.
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>

namespace torvane {
namespace {

using Clock = std::chrono::steady_clock;

constexpr double kFloorGoal = 2;
constexpr double kOverdrawGoal = 2.5;
/// Pictures a second, and the longest wait between two, in seconds: of the decorations, and of what the
/// player moves or times, while the decorations run.
constexpr double kDecorationRateGoal = 30;
constexpr double kDecorationWaitGoal = 0.050;
constexpr double kMotionRateGoal = 58;
constexpr double kMotionWaitGoal = 0.025;
/// Of the decorations, in a window small enough that its frames are cheap.
constexpr double kCheapRateGoal = 55;
const Vec2 kCheapWindow(360, 640);
/// Changes of the window closer than this to the last are of the same picture, whose parts the display shows
/// one after another.
constexpr double kSamePictureSeconds = 0.005;
/// Before the measuring, the steady changes of this long tell where what the player moves is drawn.
constexpr double kWatchSeconds = 1;
constexpr float kSteadyMargin = 3;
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
  /// Something that the player times moves on it without end, apart from the decorations.
  bool moves = false;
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
      {"pinball", kLevel, home + "\ntap ButtonJackpot\nwait 3", true},
      {"level complete", kLevel, fmt::format("launch\nwait 1\ndeal {}\nsolve\nwait 8", kLevel)},
      {"busiest other panel, " + busiest, kLevel, fmt::format("{}\nopen {}\nwait 3", home, busiest)},
  };
}

/// How often the display showed a new picture, from captures of the window taken as fast as the display
/// gives them.
struct Pictures {
  /// Captures whose picture differed from the one before, a second.
  double perSecond = 0;
  /// The longest time between two such, in seconds.
  double longestWait = 0;
};

struct Shown {
  /// Of the window, less the part where the steady changes are drawn.
  Pictures decorations;
  /// Of that part; nothing if there is none.
  std::optional<Pictures> motion;
  double capturesPerSecond = 0;
};

/// Reads a window of another process on the display, through memory that both share.
class WindowCapture {
 public:
  WindowCapture(unsigned long window, Vec2 size)
      : display(XOpenDisplay(nullptr)), window(window), width(int(size.x)), height(int(size.y)) {
    if (!display || !XShmQueryExtension(display)) throw Error("cannot read the display's windows");
    XWindowAttributes attributes;
    XGetWindowAttributes(display, window, &attributes);
    image = XShmCreateImage(display, attributes.visual, static_cast<unsigned>(attributes.depth), ZPixmap,
                            nullptr, &segment, static_cast<unsigned>(width), static_cast<unsigned>(height));
    if (!image) throw Error("cannot read the window");
    segment.shmid =
        shmget(IPC_PRIVATE, static_cast<size_t>(image->bytes_per_line) * height, IPC_CREAT | 0600);
    segment.shmaddr = image->data = static_cast<char*>(shmat(segment.shmid, nullptr, 0));
    segment.readOnly = False;
    XShmAttach(display, &segment);
    XSync(display, False);
    // Gone once both have let go of it.
    shmctl(segment.shmid, IPC_RMID, nullptr);
  }
  ~WindowCapture() {
    XShmDetach(display, &segment);
    XDestroyImage(image);
    shmdt(segment.shmaddr);
    XCloseDisplay(display);
  }
  WindowCapture(const WindowCapture&) = delete;
  WindowCapture& operator=(const WindowCapture&) = delete;

  /// Captures for that long, and counts the pictures within the `watched` rectangles apart from those of the
  /// rest.
  Shown Count(double seconds, std::span<const Rect> watched) {
    // Each row's runs of pixels in turn, the first outside the watched ones, the next inside, and so on.
    std::vector<std::vector<int>> runs(height);
    {
      std::vector<std::uint8_t> inside(static_cast<size_t>(width) * height);
      for (Rect area : watched) {
        // With the pixels around it that its edge blurs into, which the driver redraws with it.
        area.min -= kSteadyMargin;
        area.max += kSteadyMargin;
        const int x0 = std::clamp(int(area.min.x), 0, width),
                  x1 = std::clamp(int(std::ceil(area.max.x)), 0, width);
        const int y0 = std::clamp(int(area.min.y), 0, height),
                  y1 = std::clamp(int(std::ceil(area.max.y)), 0, height);
        for (int y = y0; y < y1; ++y) std::fill_n(inside.begin() + y * width + x0, std::max(0, x1 - x0), 1);
      }
      for (int y = 0; y < height; ++y) {
        std::uint8_t state = 0;
        int start = 0;
        for (int x = 0; x <= width; ++x) {
          const std::uint8_t here = x < width ? inside[y * width + x] : std::uint8_t(2);
          if (here == state) continue;
          runs[y].push_back(x - start);
          start = x;
          state = here == 2 ? state : here;
          if (here == 2) break;
        }
      }
    }
    const bool watching = !watched.empty();
    struct Series {
      std::uint64_t last = 0;
      int changes = 0;
      double lastChange = 0, longestWait = 0;
      void Take(std::uint64_t hash, double at, bool first) {
        if (first) {
          lastChange = at;
        } else if (hash != last && at - lastChange >= kSamePictureSeconds) {
          ++changes;
          longestWait = std::max(longestWait, at - lastChange);
          lastChange = at;
        }
        last = hash;
      }
      Pictures Of(double seconds, double end) const {
        return {changes / seconds, std::max(longestWait, end - lastChange)};
      }
    } rest, inside;
    const auto start = Clock::now();
    int captures = 0;
    double at = 0;
    for (; (at = SecondsOf(Clock::now() - start)) < seconds; ++captures) {
      if (!XShmGetImage(display, window, image, 0, 0, AllPlanes)) throw Error("cannot read the window");
      std::uint64_t restHash = 14695981039346656037ull, insideHash = restHash;
      const auto mix = [](std::uint64_t& hash, const std::uint32_t* row, int count) {
        for (int x = 0; x < count; ++x) hash = (hash ^ row[x]) * 1099511628211ull;
      };
      for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(image->data + y * image->bytes_per_line);
        bool within = false;
        for (const int count : runs[y]) {
          mix(within ? insideHash : restHash, row, count);
          row += count;
          within = !within;
        }
      }
      // When the capture ended, which is when the display showed it at the latest.
      const double taken = SecondsOf(Clock::now() - start);
      rest.Take(restHash, taken, captures == 0);
      inside.Take(insideHash, taken, captures == 0);
    }
    Shown shown{.decorations = rest.Of(at, at), .capturesPerSecond = captures / at};
    if (watching) shown.motion = inside.Of(at, at);
    return shown;
  }

 private:
  Display* display;
  unsigned long window;
  int width, height;
  XShmSegmentInfo segment{};
  XImage* image = nullptr;
};

std::string Ordinal(int frames) {
  constexpr std::string_view kNames[] = {"", "frame", "second", "third", "fourth", "fifth", "sixth"};
  return frames >= 1 && frames <= 6 ? std::string(kNames[frames]) : fmt::format("{}th", frames);
}

/// Rectangles given as four numbers each.
std::vector<Rect> ParsedRects(std::span<const std::string_view> words) {
  std::vector<Rect> rects;
  for (size_t i = 0; i + 4 <= words.size(); i += 4) {
    rects.push_back({{Parsed<float>(words[i]), Parsed<float>(words[i + 1])},
                     {Parsed<float>(words[i + 2]), Parsed<float>(words[i + 3])}});
  }
  return rects;
}

void ReportPictures(const std::string& name, const Shown& shown, bool cheap, bool moves) {
  const Pictures& decorations = shown.decorations;
  if (cheap) {
    Report(fmt::format("{}: decorations at {:.0f}x{:.0f}", name, kCheapWindow.x, kCheapWindow.y),
           decorations.perSecond, "a sec.", Bound::AtLeast, kCheapRateGoal);
  } else {
    Report(fmt::format("{}: decorations' pictures", name), decorations.perSecond, "a sec.", Bound::AtLeast,
           kDecorationRateGoal);
    Report(fmt::format("{}: decorations' longest wait", name), decorations.longestWait * 1e3, "ms",
           Bound::AtMost, kDecorationWaitGoal * 1e3);
  }
  if (moves && shown.motion) {
    Report(fmt::format("{}: what the player moves, pictures", name), shown.motion->perSecond, "a sec.",
           Bound::AtLeast, kMotionRateGoal);
    Report(fmt::format("{}: what the player moves, longest wait", name), shown.motion->longestWait * 1e3,
           "ms", Bound::AtMost, kMotionWaitGoal * 1e3);
  }
  Remark(fmt::format("{:.0f} captures of the window a second", shown.capturesPerSecond));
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

/// Counts what the display shows of the window that the game reported, for as long as it is measured.
Shown ShownPictures(std::string_view windowLine, std::string_view watchLine) {
  const std::vector<std::string_view> window = Words(windowLine), watched = Words(watchLine);
  WindowCapture capture(std::stoul(std::string(window.at(0))),
                        {Parsed<float>(window.at(1)), Parsed<float>(window.at(2))});
  return capture.Count(kMeasureSeconds, ParsedRects(watched));
}

void MeasureScreen(const Screen& screen) {
  const double floor = FloorCores();
  ChildProcess game({"torvane_goals", "show", fmt::format("{}", screen.level), screen.script});
  const std::string window = game.Await("window");
  const std::string watch = game.Await("watch");
  game.Await("measuring");
  const double before = game.ProcessorMilliseconds();
  const auto start = Clock::now();
  // What moves steadily, such as a guide hand, is left out of the decorations' pictures on every screen.
  const Shown shown = ShownPictures(window, watch);
  const std::string drawnLine = game.Await("drawn:");
  const std::vector<std::string_view> drawn = Words(drawnLine);
  const double cores = (game.ProcessorMilliseconds() - before) / 1e3 / SecondsOf(Clock::now() - start);
  const double framesPerSecond = Parsed<int>(drawn.at(0)) / kMeasureSeconds;
  const double overdraw = Parsed<float>(drawn.at(1));
  Report(fmt::format("{}: processor against the floor", screen.name), cores / floor, "times", Bound::AtMost,
         kFloorGoal);
  Report(fmt::format("{}: overdraw", screen.name), overdraw, "times", Bound::AtMost, kOverdrawGoal);
  Remark(
      fmt::format("{:.2f} cores, the floor {:.2f}; {:.1f} frames drawn a second, as the game counts them, "
                  "its decorations in every {} of the display's",
                  cores, floor, framesPerSecond, Ordinal(Parsed<int>(drawn.at(2)))));
  ReportPictures(screen.name, shown, false, screen.moves);
}

/// The same screen in a small window, where the driver draws a frame cheaply.
void MeasureCheapScreen(const Screen& screen) {
  ChildProcess game({"torvane_goals", "show", fmt::format("{}", screen.level), screen.script,
                     fmt::format("{}x{}", kCheapWindow.x, kCheapWindow.y)});
  const std::string window = game.Await("window");
  const std::string watch = game.Await("watch");
  game.Await("measuring");
  const Shown shown = ShownPictures(window, watch);
  game.Await("drawn:");
  ReportPictures(screen.name, shown, true, false);
}

}  // namespace

void MeasureDrawing() {
  MeasureDrawing("");
}

void MeasureDrawing(std::string_view word) {
  std::vector<Screen> screens = ScreensToDraw();
  std::erase_if(screens, [&](const Screen& screen) { return screen.name.find(word) == std::string::npos; });
  if (screens.empty()) throw Error("no screen's name holds \"{}\"", word);
  for (const Screen& screen : screens) MeasureScreen(screen);
  for (const Screen& screen : screens) MeasureCheapScreen(screen);
}

void ShowScreen(int level, std::string_view script, Vec2 size) {
  Session session;
  session.options.windowPixels = size;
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
  // Where the steady changes lie, just before the measuring.
  DrawList lists[2];
  bool listed = false;
  std::vector<Rect> watched;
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
    if (!measuring && elapsed >= kSettleSeconds - kWatchSeconds && elapsed < kSettleSeconds) {
      std::swap(lists[0], lists[1]);
      BuildDrawList(lists[1]);
      if (listed) {
        std::ranges::copy(Compare(lists[0], lists[1]).steadyAreas, std::back_inserter(watched));
      }
      listed = true;
    } else if (!measuring && elapsed >= kSettleSeconds) {
      lists[0] = lists[1] = {};
      measuring = true;
      framesBefore = window.FramesDrawn();
      pixelsBefore = window.PixelsWritten();
      SDL_Window* shown = nullptr;
      for (Uint32 id = 1; id < 16 && !shown; ++id) shown = SDL_GetWindowFromID(id);
      SDL_SysWMinfo info;
      SDL_VERSION(&info.version);
      if (!shown || !SDL_GetWindowWMInfo(shown, &info) || info.subsystem != SDL_SYSWM_X11)
        throw Error("no window on X11");
      const Vec2 pixels = window.Pixels();
      std::string watch = "watch";
      for (const Rect& area : watched)
        watch += fmt::format(" {} {} {} {}", area.min.x, area.min.y, area.max.x, area.max.y);
      fmt::print(stderr, "window {} {} {}\n{}\nmeasuring\n", info.info.x11.window, pixels.x, pixels.y, watch);
      std::fflush(stderr);
    } else if (measuring && elapsed >= kSettleSeconds + kMeasureSeconds) {
      const int drawn = window.FramesDrawn() - framesBefore;
      const double perFrame = drawn > 0 ? (window.PixelsWritten() - pixelsBefore) / drawn : lastFramePixels;
      const Vec2 size = View::Current().Pixels();
      fmt::print(stderr, "drawn: {} {:.3f} {}\n", drawn, perFrame / (size.x * size.y),
                 window.DecorationFramesBetween());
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
