#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace torvane {

/// The largest rectangle of a picture, in its pixels from the top left, within which every pixel that the
/// renderer draws from it is fully opaque: at every level of detail that it keeps (each a halving on a
/// grid of `Texture::kPatchGrid` from the picture's corner), and filtered between neighbouring texels.
/// `solid(x, y)` tells whether a pixel is fully opaque. A side that reaches the picture's edge stays there,
/// because the texture repeats the edge for a patch's width around it. Empty if there is no such area.
/// Header only, so that the art baker, which links no drawing, measures with the renderer's own grid.
inline Rect OpaqueArea(int width, int height, const std::function<bool(int x, int y)>& solid) {
  constexpr int kGrid = Texture::kPatchGrid;
  // Where samples within a run of solid pixels [from, to) of one axis read only solid texels, at every
  // level: a texel is solid if all its pixels are, and a sample blends the two texels nearest to it.
  const auto safe = [](int from, int to, int length) {
    const int padded = (length + 2 * kGrid + kGrid - 1) / kGrid * kGrid - kGrid;
    const float low = from == 0 ? -kGrid : from, high = to == length ? padded : to;
    float first = 0, last = static_cast<float>(length);
    if (from > 0) first = from;
    if (to < length) last = to;
    for (int step = 1; step <= kGrid; step *= 2) {
      const float solidFrom = std::ceil(low / step), solidTo = std::floor(high / step);
      first = std::max(first, step * (solidFrom + 0.5f));
      last = std::min(last, step * (solidTo - 0.5f));
    }
    return std::pair(first, last);
  };
  const auto area = [&](int left, int top, int right, int bottom) {
    const auto [x0, x1] = safe(left, right, width);
    const auto [y0, y1] = safe(top, bottom, height);
    return Rect{{x0, y0}, {x1, y1}};
  };
  const auto size = [](const Rect& rect) { return rect.Empty() ? 0.0f : rect.Size().x * rect.Size().y; };

  // Each row in turn is the bottom of the rectangles that stand on it; the tallest run of solid pixels
  // above each column, and a stack of columns of rising height, give every widest one.
  Rect best;
  std::vector<int> heights(width + 1, 0);
  std::vector<int> stack;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) heights[x] = solid(x, y) ? heights[x] + 1 : 0;
    stack.clear();
    for (int x = 0; x <= width; ++x) {
      while (!stack.empty() && heights[stack.back()] >= heights[x]) {
        const int tall = heights[stack.back()];
        stack.pop_back();
        const int left = stack.empty() ? 0 : stack.back() + 1;
        if (tall == 0) continue;
        const Rect found = area(left, y + 1 - tall, x, y + 1);
        if (size(found) > size(best)) best = found;
      }
      stack.push_back(x);
    }
  }
  return size(best) > 0 ? best : Rect{};
}

}  // namespace torvane
