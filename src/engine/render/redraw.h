#pragma once

#include <functional>
#include <limits>

#include "engine/render/draw_list.h"

namespace torvane {

/// Decides in each frame whether the window is drawn anew. A picture that is the same as the one shown is
/// not drawn again. One whose only change is a looping decoration is drawn at a lower rate. Anything else
/// is drawn at once.
class RedrawPacer {
 public:
  /// Between two frames drawn for decorations alone: a third of the full rate, and down to a sixth for
  /// frames that write more than `kAmbientOverdraw` times the window's pixels.
  static constexpr double kAmbientSeconds = 3.0 / 60;
  static constexpr double kSlowestAmbientSeconds = 6.0 / 60;
  static constexpr double kAmbientOverdraw = 2.5;
  /// For the unevenness of the frame clock.
  static constexpr double kSlackSeconds = 0.004;

  /// `urgent`: decorations move at the full rate too, as while the player holds a pointer down. `overdraw`
  /// tells what the frame would write, over the window's pixels; it is asked only for decorations.
  bool Due(const ListChanges& changes, bool urgent, double seconds,
           const std::function<double()>& overdraw) const;
  void Drawn(double seconds) { shownAt = seconds; }

 private:
  double shownAt = -std::numeric_limits<double>::infinity();
};

}  // namespace torvane
