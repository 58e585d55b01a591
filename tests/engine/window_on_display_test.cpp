#include <gmock/gmock.h>

#include <atomic>
#include <map>
#include <ranges>
#include <thread>
#include <tuple>

#include "engine/render/window.h"
#include "engine/ui/draw_order.h"
#include "support/game_test.h"

// Last, for the names that X11 defines.
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xutil.h>

namespace torvane {
namespace {

constexpr int kWidth = 720, kHeight = 1280;

SDL_Window* GameWindowOfSdl() {
  SDL_Window* window = nullptr;
  for (Uint32 id = 1; id < 16 && !window; ++id) window = SDL_GetWindowFromID(id);
  if (!window) throw Error("no window");
  return window;
}

/// The game's window on the display.
::Window GameWindow() {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(GameWindowOfSdl(), &info) || info.subsystem != SDL_SYSWM_X11)
    throw Error("no window on X11");
  return info.info.x11.window;
}

/// A connection of its own to the display, which reads what it shows and moves the game's window as a window
/// manager or another program would.
class Desktop {
 public:
  Desktop() : display(XOpenDisplay(nullptr)) {
    if (!display) throw Error("cannot open the display");
  }
  ~Desktop() { XCloseDisplay(display); }

  glm::ivec2 ScreenSize() const {
    return {DisplayWidth(display, DefaultScreen(display)), DisplayHeight(display, DefaultScreen(display))};
  }

  /// What the display shows of the game's window, of that size.
  Bitmap Shown(glm::ivec2 size) const {
    XImage* image = XGetImage(display, GameWindow(), 0, 0, size.x, size.y, AllPlanes, ZPixmap);
    if (!image) throw Error("cannot read the window");
    Bitmap shown(size.x, size.y);
    for (int y = 0; y < size.y; ++y) {
      for (int x = 0; x < size.x; ++x) {
        const unsigned long rgb = XGetPixel(image, x, y);
        shown.At(x, y) = {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                          static_cast<std::uint8_t>(rgb), 255};
      }
    }
    XDestroyImage(image);
    return shown;
  }

  /// At the top left of the screen, so that all of it can be read.
  void Resize(int width, int height) const {
    XMoveResizeWindow(display, GameWindow(), 0, 0, width, height);
    XSync(display, False);
  }
  void Hide() const {
    XUnmapWindow(display, GameWindow());
    XSync(display, False);
  }
  void Show() const {
    XMapWindow(display, GameWindow());
    XSync(display, False);
  }
  /// Another program's window, laid over the game's and taken away.
  void Cover(int x, int y, int width, int height) const {
    const ::Window root = DefaultRootWindow(display);
    const ::Window cover = XCreateSimpleWindow(display, root, x, y, width, height, 0, 0, 0xFFFFFF);
    XMapRaised(display, cover);
    XSync(display, False);
    SDL_Delay(100);
    XDestroyWindow(display, cover);
    XSync(display, False);
  }

 private:
  Display* display;
};

/// These open a window on a display, which CMakeLists gives them, since the other tests draw offscreen.
class OnTheDisplayTest : public EngineTest {
 protected:
  /// What the display shows of the game's window.
  static Bitmap Shown() { return Desktop().Shown({kWidth, kHeight}); }

  /// Interface units from the centre, y up.
  static Pixel At(const Bitmap& frame, float x, float y) {
    return frame.At(static_cast<int>(kWidth / 2 + x), static_cast<int>(kHeight / 2 - y));
  }
};

TEST_F(OnTheDisplayTest, AWindowShowsWhatItDrewAgainWithoutTraceAndWritesLittleMoreThanThat) {
  Node& screen = Build(R"(<Canvas screen="true">
                            <Image stretch="both" color="#0F0"/>
                            <Image name="moving" size="100 100" color="#F00"/>
                            <Image name="far" at="0 -500" size="50 50" color="#FFF"/>
                          </Canvas>)");
  Window window("Torvane", Vec2(kWidth, kHeight));
  // Until the window has been shown, laid out and drawn, and nothing is left to draw.
  const auto settle = [&] {
    for (int frame = 0, still = 0; frame < 200 && still < 5; ++frame) {
      const int drawn = window.FramesDrawn();
      window.PumpEvents();
      window.Draw();
      still = window.FramesDrawn() == drawn ? still + 1 : 0;
    }
  };
  settle();
  ASSERT_EQ(window.Pixels(), Vec2(kWidth, kHeight));
  EXPECT_EQ(At(Shown(), 0, 0), (Pixel{255, 0, 0, 255}));

  Node& moving = *screen.FindBelow("moving");
  const Pixel green{0, 255, 0, 255}, red{255, 0, 0, 255}, white{255, 255, 255, 255};
  Vec3 from(0);
  // Up, then down, then to a corner: rows count up from the bottom where the window is shown.
  for (const Vec3 to : {Vec3(60, 200, 0), Vec3(-60, -300, 0), Vec3(-300, 580, 0)}) {
    const double before = window.PixelsWritten();
    moving.SetLocalPosition(to);
    settle();
    const Bitmap shown = Shown();
    EXPECT_EQ(At(shown, to.x, to.y), red);
    EXPECT_EQ(At(shown, from.x, from.y), green);
    EXPECT_EQ(At(shown, 0, -500), white);
    EXPECT_EQ(At(shown, 300, -600), green);
    // The window keeps the frame itself: only the rectangle around both places, less than half the window,
    // is drawn, and no kept frame is copied to it whole.
    EXPECT_LT(window.PixelsWritten() - before, kWidth * kHeight / 2);
    from = to;
  }
  const Bitmap drawn = window.Capture();
  EXPECT_TRUE(Shown().pixels == drawn.pixels);
}

/// Whether the window keeps its frame itself and is shown in parts, or the renderer keeps it; and whether a
/// panel's dim lies over the scene, so that what lies under it is kept in a texture of its own. The dim is
/// larger than any size tried, so that a frame drawn at a new size before the layout follows is dimmed too.
class ResizedOnTheDisplayTest : public OnTheDisplayTest,
                                public testing::WithParamInterface<std::tuple<bool, bool>> {
 protected:
  ResizedOnTheDisplayTest() {
    Build(fmt::format(R"(<Canvas screen="true">
                           <Image stretch="both" color="#0F0"/>
                           <Image size="100 100" color="#F00"/>
                           <Image at="0 -500" size="50 50" color="#FFF"/>
                           {}
                         </Canvas>)",
                      Dimmed() ? R"(<Image size="4000 4000" color="#00000080"/>
                                    <Image at="0 80" size="80 80" color="#00F"/>)"
                               : ""));
  }

  static bool KeepsFrame() { return std::get<0>(GetParam()); }
  static bool Dimmed() { return std::get<1>(GetParam()); }

  static void Step(Window& window) {
    window.PumpEvents();
    window.Draw();
  }
  /// Until nothing is left to draw.
  static void Settle(Window& window) {
    for (int frame = 0, still = 0; frame < 300 && still < 5; ++frame) {
      const int drawn = window.FramesDrawn();
      Step(window);
      still = window.FramesDrawn() == drawn ? still + 1 : 0;
    }
  }
  /// What a window opened at that size shows.
  Bitmap Opened(glm::ivec2 size) const {
    Window window("Torvane", Vec2(size), KeepsFrame());
    Settle(window);
    return desktop.Shown(size);
  }

  const Desktop desktop;
};

TEST_P(ResizedOnTheDisplayTest, AWindowShowsAtEverySizeAndAfterEveryChangeOfTheDesktopWhatAWholeRedrawShows) {
  const glm::ivec2 first(kWidth, kHeight), larger(800, 1400), largest(900, 1500), taller(720, 1700),
      smaller(600, 1000), screen = desktop.ScreenSize();
  std::map<std::pair<int, int>, Bitmap> opened;
  for (const glm::ivec2 size : {first, larger, largest, taller, smaller, screen})
    opened.emplace(std::pair(size.x, size.y), Opened(size));

  // The red square in the middle, darkened where the dim lies over it.
  const Pixel middle = Dimmed() ? Pixel{127, 0, 0, 255} : Pixel{255, 0, 0, 255};
  Window window("Torvane", Vec2(first), KeepsFrame());
  ASSERT_EQ(window.ShowsParts(), !KeepsFrame());
  const auto expectWhole = [&](std::string_view after) {
    Settle(window);
    const glm::ivec2 size(window.Pixels());
    const Bitmap shown = desktop.Shown(size);
    EXPECT_EQ(shown.At(size.x / 2, size.y / 2), middle) << "the middle " << after;
    const Bitmap& whole = opened.at({size.x, size.y});
    const auto differ =
        std::ranges::count_if(std::views::iota(size_t{0}, shown.pixels.size()),
                              [&](size_t at) { return shown.pixels[at] != whole.pixels[at]; });
    EXPECT_EQ(differ, 0) << "pixels that differ " << after << ", at " << size.x << " x " << size.y;
  };
  desktop.Resize(first.x, first.y);
  expectWhole("on opening");
  DrawList list;
  BuildDrawList(list);
  ASSERT_EQ(list.Dim() < list.Items().size(), Dimmed());

  // From each size to a larger and to a smaller, past the first size in both ways.
  for (const glm::ivec2 size : {larger, largest, first, taller, largest, smaller, first}) {
    desktop.Resize(size.x, size.y);
    expectWhole(fmt::format("after resizing to {} x {}", size.x, size.y));
  }
  // A corner dragged in many small steps, of which the display may send several between two frames, or one
  // while a frame is drawn, after its events were read.
  const auto drag = [&](glm::ivec2 from, glm::ivec2 to, bool whileDrawing) {
    constexpr int kMoves = 40;
    for (int move = 1; move <= kMoves; ++move) {
      const glm::ivec2 size = from + (to - from) * move / kMoves;
      if (whileDrawing) window.PumpEvents();
      desktop.Resize(size.x, size.y);
      if (whileDrawing) {
        window.Draw();
      } else if (move % 3) {
        Step(window);
      }
    }
  };
  drag(first, largest, false);
  expectWhole("after a drag outwards");
  drag(largest, smaller, false);
  expectWhole("after a drag inwards");
  drag(smaller, largest, true);
  expectWhole("after a drag outwards while drawing");
  drag(largest, smaller, true);
  expectWhole("after a drag inwards while drawing");
  // One by another program, which does not wait for frames.
  {
    std::atomic<bool> dragging = true;
    const std::jthread dragger([&, game = GameWindow()] {
      Display* display = XOpenDisplay(nullptr);
      for (int move = 0; display && move <= 300; ++move) {
        const glm::ivec2 size = smaller + (largest - smaller) * std::abs(move % 100 - 50) / 50;
        XMoveResizeWindow(display, game, 0, 0, size.x, size.y);
        XFlush(display);
        SDL_Delay(2);
      }
      if (display) XCloseDisplay(display);
      dragging = false;
    });
    while (dragging) Step(window);
  }
  expectWhole("after a drag by another program");
  // Maximised, or full screen, and back, as a window manager does it: the window fills the screen.
  desktop.Resize(screen.x, screen.y);
  expectWhole("filling the screen");
  desktop.Resize(first.x, first.y);
  expectWhole("back from filling the screen");
  desktop.Hide();
  for (int frame = 0; frame < 5; ++frame) Step(window);
  desktop.Show();
  expectWhole("after being hidden and shown again");
  desktop.Cover(100, 200, 300, 400);
  expectWhole("after being covered and uncovered");
}

TEST_P(ResizedOnTheDisplayTest, OnlyAWindowEventThatMayLoseWhatTheWindowShowsDrawsItWhole) {
  Window window("Torvane", Vec2(kWidth, kHeight), KeepsFrame());
  Settle(window);
  for (const auto& [event, whole] : {std::pair(SDL_WINDOWEVENT_ENTER, false),
                                     {SDL_WINDOWEVENT_LEAVE, false},
                                     {SDL_WINDOWEVENT_FOCUS_GAINED, false},
                                     {SDL_WINDOWEVENT_FOCUS_LOST, false},
                                     {SDL_WINDOWEVENT_TAKE_FOCUS, false},
                                     {SDL_WINDOWEVENT_MOVED, false},
                                     {SDL_WINDOWEVENT_EXPOSED, true},
                                     {SDL_WINDOWEVENT_SHOWN, true},
                                     {SDL_WINDOWEVENT_RESTORED, true},
                                     {SDL_WINDOWEVENT_MAXIMIZED, true}}) {
    SDL_Event pushed{.window = {.type = SDL_WINDOWEVENT,
                                .windowID = SDL_GetWindowID(GameWindowOfSdl()),
                                .event = static_cast<Uint8>(event)}};
    SDL_PushEvent(&pushed);
    const double before = window.PixelsWritten();
    Step(window);
    if (whole) {
      EXPECT_GT(window.PixelsWritten() - before, 0.99 * kWidth * kHeight) << "event " << event;
    } else {
      EXPECT_EQ(window.PixelsWritten(), before) << "event " << event;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(, ResizedOnTheDisplayTest,
                         testing::Combine(testing::Values(false, true), testing::Values(false, true)),
                         [](const testing::TestParamInfo<std::tuple<bool, bool>>& info) {
                           return fmt::format("{}{}", std::get<0>(info.param) ? "KeptFrame" : "PartsShown",
                                              std::get<1>(info.param) ? "Dimmed" : "");
                         });

}  // namespace
}  // namespace torvane
