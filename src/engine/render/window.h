#pragma once

#include <memory>
#include <string>

#include "engine/render/draw_list.h"
#include "engine/render/redraw.h"

struct SDL_Window;
union SDL_Event;

namespace torvane {

class Renderer;

/// Shows the running App and feeds it its input. At most one at a time; it may be made before the App.
class Window {
 public:
  /// The connection to the display, which a window holds too.
  class Display {
   public:
    /// Throws a one-line Error if there is no display.
    explicit Display(bool offscreen = false);
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    /// That of a window asked for with `size`, before it is made.
    Vec2 WindowSize(Vec2 size) const;
  };

  /// A `size` of 0 picks one that fits the desktop. Throws a one-line Error if there is no display. With
  /// `keepsFrame`, the renderer keeps the last frame itself and shows it whole, as where a graphics card
  /// draws, even where the window could keep it: so that tests reach that way on any driver.
  Window(const std::string& title, Vec2 size, bool keepsFrame = false);
  /// One that needs no display, for Capture.
  explicit Window(Vec2 offscreenPixels);
  ~Window();

  Vec2 Pixels() const;

  /// False if the desktop would not take it.
  static bool CopyToClipboard(const std::string& text);

  /// Hands what has happened to Input, View and App. While the window is hidden it sleeps a little.
  void PumpEvents();
  /// Draws the scene if it is shown and has changed, and returns when the next frame is due.
  void Draw();
  /// Draws the scene, as far as it changed since the last Capture, and gives its pixels. Without
  /// `decorations`, the decorations that changed are left as shown, as between their frames.
  Bitmap Capture(bool decorations = true);

  /// Since the window opened, as the renderer counts them.
  int FramesDrawn() const { return framesDrawn; }
  /// Frames of the display between two that draw the decorations, as they are paced now.
  int DecorationFramesBetween() const { return pacer.FramesBetween(); }
  double PixelsWritten() const;
  /// Whether showing a frame copies to the window only the areas drawn.
  bool ShowsParts() const;

 private:
  bool Hidden() const;
  void Handle(const SDL_Event& event);
  Vec2 ToPixels(int x, int y) const;

  Display display;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
  std::unique_ptr<Renderer> renderer;
  /// What differs from the frame shown, drawn from `shown`.
  ListChanges Changes() const;
  /// Draws the changes, or those that are not of decorations alone, which are then left as they were shown.
  /// Whether it drew them all.
  bool Show(const ListChanges& changes, bool decorations);

  DrawList list;
  std::vector<DrawList::Item> shown;
  ShownDecorations shownDecorations;
  /// The list with decorations as shown, for a frame that leaves them so.
  DrawList composed;
  Rect shownScreen;
  /// Of the dim of the frame shown, if it has one.
  const void* shownDimKey = nullptr;
  size_t shownDim = 0;
  /// Whether the texture under the dim holds the dim too.
  bool shownDimKept = false;
  /// What the window shows may be lost, or the textures have changed.
  bool invalid = true;
  RedrawPacer pacer;
  bool paused = false;
  int framesDrawn = 0;
  std::uint64_t lastFrameTicks = 0;
};

}  // namespace torvane
