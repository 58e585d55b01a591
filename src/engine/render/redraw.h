#pragma once

#include <limits>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/draw_list.h"

namespace torvane {

/// Decides in each frame whether the window is drawn anew. A picture that is the same as the one shown is
/// not drawn again. Anything that is not a looping decoration is drawn at once; decorations that lie apart
/// from it keep their own rate. That is the display's where their frames cost little, as on any graphics
/// card, and a whole fraction of it, the same from one frame to the next, where they cost more than the
/// budget: every second frame of the display, or every third, and so on.
class RedrawPacer {
 public:
  /// What drawing may cost in all, in processor time a second, counting every thread: the frames of steady
  /// changes take what they need, and those that draw decorations the rest.
  static constexpr double kBudgetCores = 1.9;
  /// Decorations run at the display's own rate only where that costs no more than this: beyond half of it,
  /// the smoothness that a frame more buys a software driver costs it most.
  static constexpr double kFullRateCores = 1.5;
  /// What the decorations may cost however much the steady changes take.
  static constexpr double kLeastDecorationCores = 0.5;
  /// The rate goes back up only once frames cost this share of the budget at it, so that a cost near a
  /// bound does not make the rate go up and down.
  static constexpr double kReturnShare = 0.9;
  /// The slowest rate, in frames of the display between two that draw decorations.
  static constexpr int kMostFrames = 6;
  /// Of a frame's cost, what a new one adds to the estimate.
  static constexpr double kCostWeight = 0.25;
  /// For the unevenness of the frame clock, as a share of the display's frame.
  static constexpr double kSlackShare = 0.25;

  /// `frameSeconds`: of the display's frame.
  explicit RedrawPacer(double frameSeconds = 1.0 / 60) : frameSeconds(frameSeconds) {}

  bool DecorationsDue(const ListChanges& changes, double seconds) const;
  /// Whether a frame is drawn at all.
  bool Due(const ListChanges& changes, double seconds) const {
    return changes.steady || DecorationsDue(changes, seconds);
  }
  /// Whether a frame that draws decorations shows the steady changes first, on their own: where decorations'
  /// frames take longer than this share of the display's frame, so that what the player moves or times
  /// does not wait for them.
  static constexpr double kSteadyFirstShare = 0.25;
  bool ShowsSteadyFirst(const ListChanges& changes, double seconds) const {
    return wall > kSteadyFirstShare * frameSeconds && changes.steady && !changes.deferred.empty() &&
           DecorationsDue(changes, seconds);
  }
  /// `decorations`: the frame drew all the changes of decorations too. `cost`: the processor time that
  /// drawing and showing it took, in seconds, and `wallSeconds` the time. What frames of steady changes cost
  /// is what is left to the decorations.
  void Drawn(double seconds, bool decorations, double cost, double wallSeconds = 0);
  /// Frames of the display between two that draw decorations.
  int FramesBetween() const { return frames; }

 private:
  double frameSeconds;
  double decoratedAt = -std::numeric_limits<double>::infinity();
  /// Of a frame that draws decorations; none yet.
  double cost = -1;
  double wall = -1;
  /// By the frames of steady changes, since the last that drew decorations, and a second in all.
  double steadySpent = 0;
  double steadyCores = -1;
  int frames = 1;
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
