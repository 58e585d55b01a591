#include "engine/render/window.h"

#include <SDL.h>

#include <ctime>

#include "engine/app.h"
#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/render/renderer.h"
#include "engine/render/text_picture.h"
#include "engine/scene/view.h"
#include "engine/ui/draw_order.h"
#include "engine/ui/input.h"

namespace torvane {
namespace {

constexpr int kMouseId = -1;
constexpr float kDesktopShare = 0.9f;
constexpr int kHiddenSleepMs = 100;
/// Just under a sixtieth of a second: paces a driver that does not wait for the display, and so the
/// decorations too.
constexpr std::uint64_t kShortestFrameMs = 16;
/// How far beyond each of its areas the renderer may draw, with room for rounding.
constexpr float kBlurPixels = 2;

Vec2 SizeForDesktop() {
  SDL_Rect desktop;
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return kReferenceSize;
  const Vec2 room = Vec2(desktop.w, desktop.h) * kDesktopShare / kReferenceSize;
  return kReferenceSize * std::min(room.x, room.y);
}

double WallSeconds() {
  return static_cast<double>(SDL_GetPerformanceCounter()) / SDL_GetPerformanceFrequency();
}

double ProcessorSeconds() {
  timespec now;
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

SDL_Window* Open(const std::string& title, Vec2 size, Uint32 flags) {
  SDL_Window* window =
      SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       static_cast<int>(size.x), static_cast<int>(size.y), flags | SDL_WINDOW_OPENGL);
  if (!window) throw Error("cannot open a window: {}", SDL_GetError());
  return window;
}

}  // namespace

Window::Display::Display(bool offscreen) {
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (offscreen) {
    // Nobody reads its events, so a signal must end the process instead of becoming one.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  }
#ifdef __LINUX__
  // Wayland's library prints a complaint of its own if it is tried outside a user's session.
  if (!SDL_getenv("XDG_RUNTIME_DIR") && !SDL_getenv("WAYLAND_DISPLAY")) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
  }
#endif
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw Error("cannot open a display: {}", SDL_GetError());
  // Left to itself SDL falls back on a driver that shows nothing.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && (driver == "offscreen" || driver == "dummy")) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw Error("cannot open a display: no X11 or Wayland session was found");
  }
}

Window::Display::~Display() {
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Vec2 Window::Display::WindowSize(Vec2 size) const {
  return size.x > 0 ? size : SizeForDesktop();
}

Window::Window(const std::string& title, Vec2 size, bool keepsFrame)
    : window(Open(title, display.WindowSize(size), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
             SDL_DestroyWindow),
      renderer(std::make_unique<Renderer>(window.get(), true, !keepsFrame)) {
  // Keys are never text here, and a phone would show its keyboard.
  SDL_StopTextInput();
}

Window::Window(Vec2 offscreenPixels)
    : display(true),
      window(Open("", offscreenPixels, 0), SDL_DestroyWindow),
      renderer(std::make_unique<Renderer>(window.get(), false)) {}

Window::~Window() = default;

Vec2 Window::Pixels() const {
  return renderer->Pixels();
}

double Window::PixelsWritten() const {
  return renderer->PixelsWritten();
}

bool Window::ShowsParts() const {
  return renderer->ShowsParts();
}

bool Window::CopyToClipboard(const std::string& text) {
  return SDL_SetClipboardText(text.c_str()) == 0;
}

bool Window::Hidden() const {
  return SDL_GetWindowFlags(window.get()) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED);
}

Vec2 Window::ToPixels(int x, int y) const {
  glm::ivec2 size;
  SDL_GetWindowSize(window.get(), &size.x, &size.y);
  return Vec2(x, y) * Pixels() / Vec2(size);
}

void Window::PumpEvents() {
  if (Hidden()) SDL_WaitEventTimeout(nullptr, kHiddenSleepMs);
  for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
  if (View::Current().Pixels() != Pixels()) View::Current().Resize(Pixels());
  if (paused == Hidden()) return;
  invalid = true;
  App::Current().SetPaused(paused = !paused);
  LogDebug("window {}; frames drawn: {}", paused ? "hidden" : "shown", framesDrawn);
}

void Window::Handle(const SDL_Event& event) {
  Input& input = Input::Current();
  const auto fingerId = [&] { return static_cast<int>(event.tfinger.fingerId & SDL_MAX_SINT32); };
  const auto finger = [&] { return Vec2(event.tfinger.x, event.tfinger.y) * Pixels(); };
  switch (event.type) {
    case SDL_QUIT: App::Current().RequestQuit(); break;
    case SDL_WINDOWEVENT:
      // What the window shows may be lost, or has another size. The focus, the pointer coming or going, and
      // a move change nothing shown: the display tells what a move uncovers.
      switch (event.window.event) {
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED: invalid = true; break;
      }
      break;
    // The frame that the renderer keeps may be lost.
    case SDL_RENDER_TARGETS_RESET: invalid = true; break;
    case SDL_KEYDOWN: {
      const SDL_Keycode key = event.key.keysym.sym;
      if (!event.key.repeat && (key == SDLK_ESCAPE || key == SDLK_AC_BACK)) input.BackKey();
      break;
    }
    // SDL itself releases a held button when the window loses the focus.
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT)
        input.PointerDown(kMouseId, ToPixels(event.button.x, event.button.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT)
        input.PointerUp(kMouseId, ToPixels(event.button.x, event.button.y));
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.state & SDL_BUTTON_LMASK)
        input.PointerMove(kMouseId, ToPixels(event.motion.x, event.motion.y));
      break;
    case SDL_MOUSEWHEEL:
      input.Wheel(ToPixels(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
      break;
    case SDL_FINGERDOWN: input.PointerDown(fingerId(), finger()); break;
    case SDL_FINGERMOTION: input.PointerMove(fingerId(), finger()); break;
    case SDL_FINGERUP: input.PointerUp(fingerId(), finger()); break;
  }
}

ListChanges Window::Changes() const {
  if (invalid || shownScreen != list.Screen() || !renderer->Holds(list))
    return ListChanges::Whole(list.Screen());
  return Compare(shown, list);
}

bool Window::Show(const ListChanges& changes, bool decorations) {
  const DrawList* frame = &list;
  std::span<const Rect> areas = changes.areas;
  std::span<const Rect> under = changes.underAreas;
  std::span<const size_t> deferred;
  if (!decorations && !changes.deferred.empty()) {
    areas = changes.steadyAreas;
    under = changes.underSteadyAreas;
    deferred = changes.deferred;
    const auto near = [&](const Rect& bounds) {
      return std::ranges::any_of(areas,
                                 [&](const Rect& area) {
                                   return bounds.Overlaps({area.min - kBlurPixels, area.max + kBlurPixels});
                                 }) ||
             std::ranges::any_of(under, [&](const Rect& area) {
               return bounds.Overlaps({area.min - kBlurPixels, area.max + kBlurPixels});
             });
    };
    if (std::ranges::any_of(deferred, [&](size_t item) {
          return near(shown[item].bounds) || near(list.Items()[item].bounds);
        })) {
      frame = &composed;
      // A texture that only the decorations as shown used may be gone or have changed since; then all is
      // drawn anew.
      if (!shownDecorations.Compose(list, deferred, composed) || !renderer->Holds(composed)) {
        frame = &list;
        areas = changes.areas;
        under = changes.underAreas;
        deferred = {};
      }
    }
  }
  // What lay under another dim, or none, is drawn anew from the bottom.
  const std::span<const DrawList::Item> items = list.Items();
  const void* const dimKey = list.Dim() < items.size() ? items[list.Dim()].key : nullptr;
  const bool sameDim = dimKey == shownDimKey && list.Dim() == shownDim;
  // A dim that stays is kept with what lies under it; one that changes, as it fades in, is drawn over it,
  // so that what lies under it is not drawn anew in every frame of the fade.
  const bool dimKept = dimKey && sameDim && shown[list.Dim()] == items[list.Dim()];
  const Rect whole[] = {list.Screen()};
  if (!sameDim || dimKept != shownDimKept) under = whole;
  renderer->Draw(*frame, areas, under, dimKept);
  shownDimKey = dimKey;
  shownDim = list.Dim();
  shownDimKept = dimKept;
  // Lets go of the textures that only the decorations as shown used.
  composed.Begin(list);
  shownDecorations.Drawn(list, deferred);
  // Decorations left out are still shown as they were.
  if (deferred.empty()) {
    shown.assign(items.begin(), items.end());
  } else {
    for (size_t item = 0, next = 0; item < items.size(); ++item) {
      if (next < deferred.size() && deferred[next] == item) {
        ++next;
      } else {
        shown[item] = items[item];
      }
    }
  }
  shownScreen = list.Screen();
  invalid = false;
  return deferred.empty();
}

void Window::Draw() {
  if (Hidden()) return;
  BuildDrawList(list);
  TextPicture::LetGoOfUnused(list);
  const double now = WallSeconds();
  ListChanges changes = Changes();
  const bool decorations = pacer.DecorationsDue(changes, now);
  // Only where showing a frame copies it to the window at once: a swap may wait for the display.
  if (renderer->ShowsParts() && pacer.ShowsSteadyFirst(changes, now)) {
    Show(changes, false);
    renderer->Present();
    ++framesDrawn;
    changes = Changes();
  }
  if (changes.steady || decorations) {
    // Of every thread, for a driver that draws with the processor draws on several.
    const double before = ProcessorSeconds(), started = WallSeconds();
    const bool all = Show(changes, decorations);
    renderer->Present();
    pacer.Drawn(now, all, ProcessorSeconds() - before, WallSeconds() - started);
    if (++framesDrawn == 1) LogDebug("first frame");
  }
  const std::uint64_t spent = SDL_GetTicks64() - lastFrameTicks;
  if (spent < kShortestFrameMs) SDL_Delay(static_cast<Uint32>(kShortestFrameMs - spent));
  lastFrameTicks = SDL_GetTicks64();
}

Bitmap Window::Capture(bool decorations) {
  BuildDrawList(list);
  TextPicture::LetGoOfUnused(list);
  Show(Changes(), decorations);
  return renderer->Read();
}

}  // namespace torvane
