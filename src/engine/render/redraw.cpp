#include "engine/render/redraw.h"

#include <algorithm>
#include <cmath>

namespace torvane {

bool RedrawPacer::DecorationsDue(const ListChanges& changes, double seconds) const {
  return changes.ambient && seconds - decoratedAt >= (frames - kSlackShare) * frameSeconds;
}

namespace {

/// A frame that unpacked or loaded pictures, or waited for the machine, counts as no more than twice the
/// estimate, so that one such frame does not slow the decorations down.
void Estimate(double& estimate, double sample) {
  estimate = estimate < 0 ? sample
                          : std::lerp(estimate, std::clamp(sample, estimate / 2, estimate * 2),
                                      RedrawPacer::kCostWeight);
}

}  // namespace

void RedrawPacer::Drawn(double seconds, bool decorations, double frameCost, double wallSeconds) {
  if (!decorations) {
    steadySpent += frameCost;
    return;
  }
  if (const double since = seconds - decoratedAt; since > 0 && std::isfinite(since)) {
    // A burst of steady frames, as a screen's first, counts as the whole budget at most.
    const double sample = std::min(steadySpent / since, kBudgetCores);
    steadyCores = steadyCores < 0 ? sample : std::lerp(steadyCores, sample, kCostWeight);
  }
  steadySpent = 0;
  decoratedAt = seconds;
  Estimate(cost, frameCost);
  Estimate(wall, wallSeconds);
  // What the frames of steady changes between would cost a second at a rate, from what they cost at this one:
  // the more frames between, the more of them draw the steady changes alone.
  const auto steadyAt = [&](int between) {
    return frames > 1 ? std::max(steadyCores, 0.0) * (between - 1) / between * frames / (frames - 1) : 0;
  };
  // The frames of the display between two that draw decorations, where their cost a second may be this
  // share of what the budget leaves them.
  const auto framesFor = [&](double share) {
    // At the display's rate, the steady changes are drawn with the decorations, in the same frames.
    if (cost <= share * kFullRateCores * frameSeconds) return 1;
    for (int between = 2; between < kMostFrames; ++between) {
      const double left = std::max(kBudgetCores - steadyAt(between), kLeastDecorationCores);
      if (cost <= share * left * between * frameSeconds) return between;
    }
    return kMostFrames;
  };
  const int needed = framesFor(1);
  if (needed > frames) {
    frames = needed;
  } else if (needed < frames) {
    frames = std::clamp(framesFor(kReturnShare), needed, frames);
  }
}

void ShownDecorations::Shown::Clear() {
  quads.clear();
  runs.clear();
  firstRuns.clear();
}

void ShownDecorations::Shown::Add(const std::shared_ptr<Texture>& texture, const Rect& clip,
                                  const Quad& quad) {
  quads.push_back(quad);
  const auto same = [&](const std::weak_ptr<Texture>& shown) {
    return !shown.owner_before(texture) && !texture.owner_before(shown);
  };
  if (runs.size() > firstRuns.back() && same(runs.back().texture) && runs.back().clip == clip) {
    runs.back().end = quads.size();
  } else {
    runs.push_back({texture, clip, quads.size()});
  }
}

std::span<const ShownDecorations::Run> ShownDecorations::Shown::RunsOf(size_t item) const {
  if (item >= firstRuns.size()) return {};
  const size_t end = item + 1 < firstRuns.size() ? firstRuns[item + 1] : runs.size();
  return std::span(runs).subspan(firstRuns[item], end - firstRuns[item]);
}

template <class Visitor>
void ShownDecorations::ForQuads(const DrawList& list, size_t item, bool asShown, Visitor visit) const {
  if (asShown) {
    for (const Run& run : shown.RunsOf(item)) {
      const size_t first = &run == shown.runs.data() ? 0 : (&run - 1)->end;
      const std::shared_ptr<Texture> texture = run.texture.lock();
      for (size_t quad = first; quad < run.end; ++quad) visit(texture, run.clip, shown.quads[quad]);
    }
    return;
  }
  for (const DrawList::Place place : list.PlacesOf(item)) {
    const DrawList::Batch& batch = list.Batches()[place.batch];
    visit(batch.texture, batch.clip, batch.quads[place.quad]);
  }
}

void ShownDecorations::Drawn(const DrawList& list, std::span<const size_t> deferred) {
  spare.Clear();
  const std::span<const DrawList::Item> items = list.Items();
  for (size_t item = 0, next = 0; item < items.size(); ++item) {
    spare.firstRuns.push_back(spare.runs.size());
    const bool asShown = next < deferred.size() && deferred[next] == item;
    next += asShown;
    if (asShown) {
      ForQuads(list, item, true,
               [&](const std::shared_ptr<Texture>& texture, const Rect& clip, const Quad& quad) {
                 spare.Add(texture, clip, quad);
               });
    } else {
      // Whole, for a later frame may draw it where what covered it has gone.
      for (const DrawList::Uncut& quad : list.UncutOf(item)) spare.Add(quad.texture, quad.clip, quad.quad);
    }
  }
  std::swap(shown, spare);
}

bool ShownDecorations::Compose(const DrawList& list, std::span<const size_t> deferred,
                               DrawList& frame) const {
  frame.Begin(list);
  bool complete = true;
  for (size_t item = 0, next = 0; item < list.Items().size(); ++item) {
    const bool asShown = next < deferred.size() && deferred[next] == item;
    next += asShown;
    ForQuads(list, item, asShown,
             [&](const std::shared_ptr<Texture>& texture, const Rect& clip, const Quad& quad) {
               if (texture) {
                 frame.AddPixels(*texture, clip, quad, static_cast<std::uint32_t>(item));
               } else {
                 complete = false;
               }
             });
  }
  // What the covers, which are of what is drawn as it is now, hide of the decorations as shown.
  frame.LeaveOutHidden();
  return complete;
}

}  // namespace torvane
