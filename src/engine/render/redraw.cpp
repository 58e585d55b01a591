#include "engine/render/redraw.h"

#include <algorithm>

namespace torvane {

bool RedrawPacer::DecorationsDue(const ListChanges& changes, bool urgent, double seconds,
                                 const std::function<double()>& overdraw) const {
  if (!changes.ambient) return false;
  if (urgent) return true;
  const double waited = seconds - decoratedAt + kSlackSeconds;
  if (waited < kAmbientSeconds) return false;
  return waited >= kSlowestAmbientSeconds ||
         waited >= std::min(kAmbientSeconds * overdraw() / kAmbientOverdraw, kSlowestAmbientSeconds);
}

}  // namespace torvane
