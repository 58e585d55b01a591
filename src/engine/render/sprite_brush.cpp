#include "engine/render/sprite_brush.h"

#include "engine/render/sprite_pages.h"

namespace torvane {
namespace {

/// Corners leave at least a little of the width between them.
constexpr float kLeastWidthInCorners = 1.15f;
constexpr float kMostTiles = 4096;

/// Where the part `part` of `from` lies when `from` is stretched over `to`.
Rect Mapped(const Rect& part, const Rect& from, const Rect& to) {
  const Vec2 scale = to.Size() / from.Size();
  return {to.min + (part.min - from.min) * scale, to.min + (part.max - from.min) * scale};
}

/// An end or the middle of one axis, in the sprite and where it is drawn.
struct Band {
  float sourceFrom, sourceTo;
  float from, to;
};

std::array<Band, 3> Bands(const SpriteData& sprite, const Rect& area, int axis, float before, float after,
                          float scale) {
  const float length = sprite.size[axis];
  const float room = area.Size()[axis];
  // A bar that is shorter than its two ends squeezes them.
  scale = before + after > 0 ? std::min(scale, room / (before + after)) : room / length;
  const float first = std::min(0.0f, sprite.ink.min[axis]);
  const float last = std::max(length, sprite.ink.max[axis]);
  const float from = area.min[axis] + before * scale;
  const float to = area.max[axis] - after * scale;
  // A narrow middle is cut short: squeezed, it would be drawn from a blurrier level than the ends.
  const float spare = std::max(0.0f, length - before - after - (to - from) / scale) / 2;
  return {{{first, before, area.min[axis] + first * scale, from},
           {before + spare, length - after - spare, from, to},
           {length - after, last, to, area.max[axis] + (last - length) * scale}}};
}

/// Where the part [from, to] of the sprite's axis is drawn, if it is drawn in one piece through the
/// bands; else the longest piece of it that is.
std::pair<float, float> Through(const std::array<Band, 3>& bands, float from, float to) {
  std::pair<float, float> longest{0, 0}, run{0, 0};
  bool open = false;
  for (const Band& band : bands) {
    const float first = std::max(from, band.sourceFrom), last = std::min(to, band.sourceTo);
    if (!(first < last)) {
      open = false;
      continue;
    }
    const float scale = (band.to - band.from) / (band.sourceTo - band.sourceFrom);
    const float start = first == band.sourceFrom ? band.from : band.from + (first - band.sourceFrom) * scale;
    const float end = last == band.sourceTo ? band.to : band.from + (last - band.sourceFrom) * scale;
    run = open && run.second == start ? std::pair(run.first, end) : std::pair(start, end);
    open = last == band.sourceTo;
    if (run.second - run.first > longest.second - longest.first) longest = run;
  }
  return longest;
}

/// The part of a convex polygon that lies to the side of a line through `origin` that `normal` points to.
std::vector<Vec2> CutAlong(const std::vector<Vec2>& polygon, Vec2 origin, Vec2 normal) {
  const auto side = [&](Vec2 p) { return (p.x - origin.x) * normal.x + (p.y - origin.y) * normal.y; };
  std::vector<Vec2> kept;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 from = polygon[i];
    const Vec2 to = polygon[(i + 1) % polygon.size()];
    if (side(from) >= 0) kept.push_back(from);
    if ((side(from) >= 0) != (side(to) >= 0))
      kept.push_back(Lerp(from, to, side(from) / (side(from) - side(to))));
  }
  return kept;
}

}  // namespace

bool SpriteBrush::HasSlices() const {
  return sprite.slice.left + sprite.slice.right + sprite.slice.top + sprite.slice.bottom > 0;
}

float SpriteBrush::CornerScale(Vec2 size, float largest) const {
  const Vec2 corners(sprite.slice.left + sprite.slice.right, sprite.slice.top + sprite.slice.bottom);
  // The ends of a bar follow its thickness.
  if (corners.y == 0) return size.y / sprite.size.y;
  if (corners.x == 0) return size.x / sprite.size.x;
  return std::min({largest, size.y / sprite.size.y, size.x / (corners.x * kLeastWidthInCorners)});
}

void SpriteBrush::Cover(Rect hidden) {
  if (!covers || sector) return;
  if (window) hidden = hidden.Intersection(*window);
  list.AddCover(hidden, color);
}

void SpriteBrush::Stretch(const Rect& area) {
  if (!sprite.opaqueArea.Empty()) Cover(Mapped(sprite.opaqueArea, {Vec2(0), sprite.size}, area));
  if (window || sector) {
    Patch(sprite.ink, Mapped(sprite.ink, {Vec2(0), sprite.size}, area));
  } else {
    list.Add(sprite, area, color);
  }
}

void SpriteBrush::Slice(const Rect& area, float cornerScale) {
  const auto columns = Bands(sprite, area, 0, sprite.slice.left, sprite.slice.right, cornerScale);
  const auto rows = Bands(sprite, area, 1, sprite.slice.bottom, sprite.slice.top, cornerScale);
  if (const Rect& opaque = sprite.opaqueArea; !opaque.Empty()) {
    const auto [left, right] = Through(columns, opaque.min.x, opaque.max.x);
    const auto [bottom, top] = Through(rows, opaque.min.y, opaque.max.y);
    Cover({{left, bottom}, {right, top}});
  }
  for (const Band& y : rows) {
    for (const Band& x : columns) {
      Patch({{x.sourceFrom, y.sourceFrom}, {x.sourceTo, y.sourceTo}}, {{x.from, y.from}, {x.to, y.to}});
    }
  }
}

void SpriteBrush::Tile(const Rect& area, float scale) {
  const Vec2 tile = sprite.size * scale;
  const Vec2 count = area.Size() / tile;
  if (scale <= 0 || std::ceil(count.x) * std::ceil(count.y) > kMostTiles) return Stretch(area);
  KeepWithin(area);
  covers = false;
  for (int row = 0; row < count.y; ++row) {
    for (int i = 0; i < count.x; ++i)
      Stretch({area.min + tile * Vec2(i, row), area.min + tile * Vec2(i + 1, row + 1)});
  }
}

void SpriteBrush::Patch(const Rect& source, const Rect& area) {
  const Rect inked = source.Intersection(sprite.ink);
  if (inked.Empty() || area.Empty()) return;
  // Neighbouring patches must share their edges to the last bit, or a seam shows.
  Rect shown = inked == source ? area : Mapped(inked, source, area);
  for (int axis = 0; axis < 2; ++axis) {
    if (inked.min[axis] == source.min[axis]) shown.min[axis] = area.min[axis];
    if (inked.max[axis] == source.max[axis]) shown.max[axis] = area.max[axis];
  }
  if (window) shown = shown.Intersection(*window);
  if (shown.Empty()) return;
  const SpritePlace& place = PlaceOf(sprite);
  const Rect coordinates = Mapped(Mapped(shown, area, source), sprite.ink, place.coordinates);
  if (sector) {
    AddSector(shown, coordinates);
  } else {
    list.Add(*place.texture, shown, coordinates, color);
  }
}

void SpriteBrush::AddSector(const Rect& area, const Rect& coordinates) {
  const auto vertex = [&](Vec2 p) { return Vertex{p, color, Mapped({p, p}, area, coordinates).min}; };
  const auto onward = [this](float turns) {
    return Vec2(std::cos(2 * kPi * turns) * (sector->clockwise ? 1 : -1), -std::sin(2 * kPi * turns));
  };
  // Half a turn at a time, so that each piece is convex.
  for (float from = 0; from < sector->share; from += 0.5f) {
    std::vector<Vec2> piece{area.min, {area.max.x, area.min.y}, area.max, {area.min.x, area.max.y}};
    piece = CutAlong(piece, sector->centre, onward(from));
    piece = CutAlong(piece, sector->centre, -onward(std::min(sector->share, from + 0.5f)));
    for (size_t i = 2; i < piece.size(); ++i) {
      list.Add(*PlaceOf(sprite).texture,
               Quad{vertex(piece[0]), vertex(piece[i - 1]), vertex(piece[i]), vertex(piece[i])});
    }
  }
}

}  // namespace torvane
