#pragma once

#include <functional>
#include <limits>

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

}  // namespace torvane
