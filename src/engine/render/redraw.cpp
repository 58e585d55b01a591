#include "engine/render/redraw.h"

#include <algorithm>

namespace torvane {

bool RedrawPacer::Due(const ListChanges& changes, bool urgent, double seconds,
                      const std::function<double()>& overdraw) const {
  if (changes.steady || (changes.ambient && urgent)) return true;
  if (!changes.ambient) return false;
  const double waited = seconds - shownAt + kSlackSeconds;
  if (waited < kAmbientSeconds) return false;
  return waited >= kSlowestAmbientSeconds ||
         waited >= std::min(kAmbientSeconds * overdraw() / kAmbientOverdraw, kSlowestAmbientSeconds);
}

}  // namespace torvane
