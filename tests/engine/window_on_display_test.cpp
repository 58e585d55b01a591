#include <gmock/gmock.h>

#include "engine/render/window.h"
#include "support/game_test.h"

// Last, for the names that X11 defines.
#include <SDL_syswm.h>
#include <X11/Xutil.h>

namespace torvane {
namespace {

constexpr int kWidth = 720, kHeight = 1280;

/// These open a window on a display, which CMakeLists gives them, since the other tests draw offscreen.
class OnTheDisplayTest : public EngineTest {
 protected:
  /// What the display shows of the game's window, from the display itself.
  static Bitmap Shown() {
    SDL_Window* window = nullptr;
    for (Uint32 id = 1; id < 16 && !window; ++id) window = SDL_GetWindowFromID(id);
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
      throw Error("no window on X11");
    XImage* image =
        XGetImage(info.info.x11.display, info.info.x11.window, 0, 0, kWidth, kHeight, AllPlanes, ZPixmap);
    if (!image) throw Error("cannot read the window");
    Bitmap shown(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        const unsigned long rgb = XGetPixel(image, x, y);
        shown.At(x, y) = {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                          static_cast<std::uint8_t>(rgb), 255};
      }
    }
    XDestroyImage(image);
    return shown;
  }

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

}  // namespace
}  // namespace torvane
