#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/draw_list.h"

namespace torvane {

/// Decides in each frame whether the window is drawn anew. A picture that is the same as the one shown is
/// not drawn again. Changes of looping decorations alone are drawn at a lower rate; anything else is drawn
/// at once, and decorations that lie apart from it keep their own rate.
class RedrawPacer {
 public:
  /// Between two frames that draw decorations: a third of the full rate, and down to a sixth for frames
  /// that write more than `kAmbientOverdraw` times the window's pixels.
  static constexpr double kAmbientSeconds = 3.0 / 60;
  static constexpr double kSlowestAmbientSeconds = 6.0 / 60;
  static constexpr double kAmbientOverdraw = 2.5;
  /// For the unevenness of the frame clock.
  static constexpr double kSlackSeconds = 0.004;

  /// `urgent`: decorations move at the full rate too, as while the player holds a pointer down. `overdraw`
  /// tells what the frame would write, over the window's pixels; it is asked only for decorations.
  bool DecorationsDue(const ListChanges& changes, bool urgent, double seconds,
                      const std::function<double()>& overdraw) const;
  /// Whether a frame is drawn at all.
  bool Due(const ListChanges& changes, bool urgent, double seconds,
           const std::function<double()>& overdraw) const {
    return changes.steady || DecorationsDue(changes, urgent, seconds, overdraw);
  }
  /// `decorations`: the frame drew all the changes of decorations too.
  void Drawn(double seconds, bool decorations) {
    if (decorations) decoratedAt = seconds;
  }

 private:
  double decoratedAt = -std::numeric_limits<double>::infinity();
};

/// The quads of the decorations as the window shows them. A frame for the steady changes alone leaves the
/// decorations that changed for their own rate, and draws them in its areas as they were shown, so that
/// what it draws meets what it keeps without a seam.
class ShownDecorations {
 public:
  /// After a frame drawn from `list` that left its `deferred` items as they were shown, which are those of
  /// the same places in the list shown before.
  void Drawn(const DrawList& list, std::span<const size_t> deferred);
  /// Makes `frame` the batches of `list` with its `deferred` items as they were shown. False if a texture
  /// that they were shown with is gone, which leaves them out.
  bool Compose(const DrawList& list, std::span<const size_t> deferred, DrawList& frame) const;

 private:
  /// Quads of one texture and clip, up to `end` of the quads. What is kept of a decoration keeps no texture.
  struct Run {
    std::weak_ptr<Texture> texture;
    Rect clip;
    size_t end;
  };
  struct Shown {
    std::vector<Quad> quads;
    std::vector<Run> runs;
    /// Of each item of the list, its runs up to the next item's first; none for what is no decoration.
    std::vector<size_t> firstRuns;

    void Clear();
    void Add(const std::shared_ptr<Texture>& texture, const Rect& clip, const Quad& quad);
    /// The runs of item `item`.
    std::span<const Run> RunsOf(size_t item) const;
  };

  /// Calls `visit(texture, clip, quad)` for each quad of the list's item, or of that shown in its place.
  template <class Visitor>
  void ForQuads(const DrawList& list, size_t item, bool asShown, Visitor visit) const;

  Shown shown;
  /// The memory of the one before, for the next.
  Shown spare;
};

}  // namespace torvane
