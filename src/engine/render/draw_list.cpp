#include "engine/render/draw_list.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <optional>
#include <unordered_map>

#include "engine/render/sprite_pages.h"
#include "engine/scene/view.h"

namespace torvane {
namespace {

/// Bounds the search for an earlier batch to join.
constexpr size_t kLookBack = 24;
/// Of the screen: a decoration no larger is drawn at once with a change that touches it.
constexpr float kSmallDecorationShare = 1.0f / 8;

Quad MakeQuad(const Transform& space, const Rect& area, const Rect& uv, Pixel color) {
  return {{{space.Project(area.min), color, uv.min},
           {space.Project({area.max.x, area.min.y}), color, {uv.max.x, uv.min.y}},
           {space.Project(area.max), color, uv.max},
           {space.Project({area.min.x, area.max.y}), color, {uv.min.x, uv.max.y}}}};
}

Rect InkWithin(const SpriteData& sprite, const Rect& area) {
  const Vec2 scale = area.Size() / sprite.size;
  return {area.min + sprite.ink.min * scale, area.min + sprite.ink.max * scale};
}

/// Folds a value into a running hash, in order, a word at a time. Each step is one to one, so a list that
/// differs in a single word always gets another hash.
template <class Value>
void Mix(std::uint64_t& hash, const Value& value) {
  static_assert(sizeof value % sizeof(std::uint32_t) == 0);
  constexpr std::uint64_t kOdd = 0x9E3779B97F4A7C15;
  const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
  for (size_t at = 0; at < sizeof value; at += sizeof(std::uint32_t)) {
    std::uint32_t word;
    std::memcpy(&word, bytes + at, sizeof word);
    hash = (hash ^ word) * kOdd;
  }
}

/// The area of the part of the quad that lies within the clip.
double AreaWithin(const Quad& quad, const Rect& clip) {
  std::vector<Vec2> shape, cut;
  for (const Vertex& corner : quad) shape.push_back(corner.position);
  // One edge of the clip at a time: along an axis, keep the side beyond `bound` or the side before it.
  const auto keep = [&](int axis, float bound, bool beyond) {
    const auto inside = [&](Vec2 point) { return beyond ? point[axis] >= bound : point[axis] <= bound; };
    cut.clear();
    for (size_t i = 0; i < shape.size(); ++i) {
      const Vec2 from = shape[i], to = shape[(i + 1) % shape.size()];
      if (inside(from)) cut.push_back(from);
      if (inside(from) != inside(to))
        cut.push_back(Lerp(from, to, (bound - from[axis]) / (to[axis] - from[axis])));
    }
    std::swap(shape, cut);
  };
  for (int axis = 0; axis < 2; ++axis) {
    keep(axis, clip.min[axis], true);
    keep(axis, clip.max[axis], false);
  }
  double twice = 0;
  for (size_t i = 0; i < shape.size(); ++i) {
    const Vec2 from = shape[i], to = shape[(i + 1) % shape.size()];
    twice += static_cast<double>(from.x) * to.y - static_cast<double>(to.x) * from.y;
  }
  return std::abs(twice) / 2;
}

/// Either may be empty.
Rect Joined(const Rect& a, const Rect& b) {
  return a.Empty() ? b : b.Empty() ? a : a.Union(b);
}

float AreaOf(const Rect& rect) {
  return rect.Empty() ? 0 : rect.Size().x * rect.Size().y;
}

/// Joins areas that overlap, and then those that cost least to join, until few are left: each is drawn in
/// a pass over the whole list. Areas that cover most of the screen become the screen.
void MergeAreas(std::vector<Rect>& areas, const Rect& screen) {
  constexpr size_t kMostAreas = 6;
  constexpr float kScreenShare = 0.6f;
  for (Rect& area : areas) area = area.Intersection(screen);
  std::erase_if(areas, [](const Rect& area) { return area.Empty(); });
  for (;;) {
    // A pair that overlaps, or else the pair that costs least to join while there are too many.
    std::optional<std::pair<size_t, size_t>> pair;
    float cheapest = std::numeric_limits<float>::infinity();
    for (size_t i = 0; i < areas.size() && !(pair && cheapest < 0); ++i) {
      for (size_t j = i + 1; j < areas.size(); ++j) {
        if (areas[i].Overlaps(areas[j])) {
          pair = {i, j};
          cheapest = -1;
          break;
        }
        const float added = AreaOf(areas[i].Union(areas[j])) - AreaOf(areas[i]) - AreaOf(areas[j]);
        if (areas.size() > kMostAreas && added < cheapest) {
          pair = {i, j};
          cheapest = added;
        }
      }
    }
    if (!pair) break;
    const auto [i, j] = *pair;
    areas[i] = areas[i].Union(areas[j]);
    areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(j));
  }
  float covered = 0;
  for (const Rect& area : areas) covered += AreaOf(area);
  if (covered > kScreenShare * AreaOf(screen)) areas = {screen};
}

}  // namespace

void DrawList::Clear() {
  for (size_t i = 0; i < batchCount; ++i) {
    batches[i].texture.reset();
    batches[i].quads.clear();
  }
  batchCount = 0;
  opacity = 1;
  items.clear();
  places.clear();
  firstPlaces.clear();
}

void DrawList::Begin(const View& view) {
  Clear();
  const float scale = view.PixelsPerWorld();
  space = camera = {{scale, 0, 0}, {0, -scale, 0}, {0, 0, 1}, Vec3(view.ToPixels({0, 0}), 0)};
  clip = screen = {Vec2(0), view.Pixels()};
  cellsPerPixel = Vec2(kGridCells) / view.Pixels();
  density = scale / kUnitsPerWorld;
  BeginItem(nullptr, false);
}

void DrawList::Begin(const DrawList& like) {
  Clear();
  space = camera = like.camera;
  clip = screen = like.screen;
  cellsPerPixel = like.cellsPerPixel;
  density = like.density;
}

void DrawList::BeginItem(const void* key, bool ambient) {
  if (!items.empty() && items.back().hash == 0 && items.back().key == nullptr) {
    items.pop_back();
    firstPlaces.pop_back();
  }
  items.push_back({.key = key, .ambient = ambient});
  firstPlaces.push_back(static_cast<std::uint32_t>(places.size()));
}

void DrawList::SetSpace(const Transform& toWorld) {
  const Vec3 scale(camera.x.x, camera.y.y, 1);
  space = {toWorld.x * scale, toWorld.y * scale, toWorld.z, camera.origin + toWorld.origin * scale};
}

void DrawList::SetClip(const Rect& world) {
  clip = camera.Bounds(world).Intersection(screen);
}

Pixel DrawList::Shade(Color tint, bool additive) const {
  Pixel color = Pixel::From(tint.WithAlpha(tint.a * opacity));
  if (additive) color.a = 0;
  return color;
}

Vec2 DrawList::Snapped(Vec2 point) const {
  if (space.x.y != 0 || space.y.x != 0 || space.x.x == 0 || space.y.y == 0) return point;
  const Vec2 pixel = space.Project(point);
  // Off the half, where centred things lie and where rounding noise would make them flicker.
  const Vec2 corner(std::floor(pixel.x + 0.45f), std::floor(pixel.y + 0.45f));
  return point + (corner - pixel) / Vec2(space.x.x, space.y.y);
}

void DrawList::Add(Texture& texture, const Rect& area, const Rect& coordinates, Pixel color) {
  AddPixels(texture, MakeQuad(space, area, coordinates, color));
}

void DrawList::Add(Texture& texture, Quad quad) {
  for (Vertex& vertex : quad) vertex.position = space.Project(vertex.position);
  AddPixels(texture, quad);
}

void DrawList::Add(const SpriteData& sprite, const Rect& area, Pixel color) {
  const SpritePlace& place = PlaceOf(sprite);
  Add(*place.texture, InkWithin(sprite, area), place.coordinates, color);
}

void DrawList::Add(const SpriteData& sprite, Vec2 centre, Vec2 size, float degrees, Pixel color) {
  const float cos = std::cos(Radians(degrees));
  const float sin = std::sin(Radians(degrees));
  const Transform turned{{cos, sin, 0}, {-sin, cos, 0}, {0, 0, 1}, Vec3(centre, 0)};
  const SpritePlace& place = PlaceOf(sprite);
  Add(*place.texture,
      MakeQuad(turned, InkWithin(sprite, {size * -0.5f, size * 0.5f}), place.coordinates, color));
}

void DrawList::AddPixels(Texture& texture, const Quad& quad) {
  Place where;
  const Rect bounds = Batched(texture, quad, where);
  if (bounds.Empty()) return;
  Item& item = items.back();
  const Texture* const source = &texture;
  Mix(item.hash, source);
  Mix(item.hash, clip);
  Mix(item.hash, quad);
  item.bounds = Joined(item.bounds, bounds);
  places.push_back(where);
}

void DrawList::AddPixels(Texture& texture, const Rect& pixelClip, const Quad& quad) {
  clip = pixelClip.Intersection(screen);
  Place where;
  Batched(texture, quad, where);
}

Rect DrawList::Batched(Texture& texture, const Quad& quad, Place& where) {
  Rect bounds{quad[0].position, quad[0].position};
  for (int i = 1; i < 4; ++i) bounds = bounds.Union({quad[i].position, quad[i].position});
  bounds = bounds.Intersection(clip);
  // Written so that a corner that is not a number drops the quad too.
  if (!(bounds.min.x < bounds.max.x && bounds.min.y < bounds.max.y)) return {};

  const auto cell = [](float at) { return std::min(static_cast<int>(at), kGridCells - 1); };
  const Vec2 from = bounds.min * cellsPerPixel;
  const Vec2 to = bounds.max * cellsPerPixel;
  const std::uint64_t columns = (~0ull << cell(from.x)) & (~0ull >> (kGridCells - 1 - cell(to.x)));
  const int firstRow = cell(from.y);
  const int lastRow = cell(to.y);
  Batch& batch = BatchFor(texture, firstRow, lastRow, columns);
  for (int row = firstRow; row <= lastRow; ++row) batch.touched[row] |= columns;
  where = {static_cast<std::uint32_t>(&batch - batches.data()),
           static_cast<std::uint32_t>(batch.quads.size())};
  batch.quads.push_back(quad);
  return bounds;
}

double DrawList::PixelsCovered(const Rect& area) const {
  double pixels = 0;
  for (const Batch& batch : Batches()) {
    const Rect clip = batch.clip.Intersection(area);
    if (clip.Empty()) continue;
    for (const Quad& quad : batch.quads) pixels += AreaWithin(quad, clip);
  }
  return pixels;
}

ListChanges Compare(const DrawList& before, const DrawList& after) {
  if (before.Screen() != after.Screen()) return {.steady = true, .areas = {after.Screen()}};
  return Compare(before.Items(), after);
}

ListChanges Compare(std::span<const DrawList::Item> before, const DrawList& after) {
  const std::span<const DrawList::Item> now = after.Items();
  ListChanges changes;
  const auto changed = [&](const Rect& bounds, bool ambient) {
    if (bounds.Empty()) return;
    (ambient ? changes.ambient : changes.steady) = true;
    changes.areas.push_back(bounds);
  };
  const auto sameGraphic = [](const DrawList::Item& a, const DrawList::Item& b) { return a.key == b.key; };
  if (std::ranges::equal(before, now, sameGraphic)) {
    std::vector<std::pair<size_t, Rect>> decorations;
    for (size_t i = 0; i < now.size(); ++i) {
      if (before[i] == now[i]) continue;
      const Rect bounds = Joined(before[i].bounds, now[i].bounds);
      const bool ambient = before[i].ambient && now[i].ambient;
      changed(bounds, ambient);
      if (bounds.Empty()) continue;
      if (ambient) {
        decorations.emplace_back(i, bounds);
      } else {
        changes.steadyAreas.push_back(bounds);
      }
    }
    // A small decoration that the steady changes touch, as a glow on what the player moves, is drawn with
    // them as it is now. The others are drawn in their areas as they were shown, those that it touches too.
    MergeAreas(changes.steadyAreas, after.Screen());
    std::vector<Rect> taken;
    std::erase_if(decorations, [&](const std::pair<size_t, Rect>& decoration) {
      const bool touched = AreaOf(decoration.second) <= kSmallDecorationShare * AreaOf(after.Screen()) &&
                           std::ranges::any_of(changes.steadyAreas, [&](const Rect& area) {
                             return area.Overlaps(decoration.second);
                           });
      if (touched) taken.push_back(decoration.second);
      return touched;
    });
    changes.steadyAreas.insert(changes.steadyAreas.end(), taken.begin(), taken.end());
    MergeAreas(changes.steadyAreas, after.Screen());
    // Nothing is saved by leaving a decoration out of a whole frame.
    const bool whole = changes.steadyAreas.size() == 1 && changes.steadyAreas[0] == after.Screen();
    if (!whole) {
      for (const auto& [item, bounds] : decorations) changes.deferred.push_back(item);
    }
  } else {
    // Graphics that came or went change only their own pixels, as long as the others keep their order.
    std::unordered_map<const void*, size_t> places;
    for (size_t i = 0; i < now.size(); ++i) places.emplace(now[i].key, i);
    std::vector<bool> matched(now.size());
    size_t next = 0;
    for (const DrawList::Item& item : before) {
      const auto found = places.find(item.key);
      if (found == places.end()) {
        changed(item.bounds, item.ambient);
        continue;
      }
      if (found->second < next) return {.steady = true, .areas = {after.Screen()}};
      next = found->second + 1;
      matched[found->second] = true;
      const DrawList::Item& fresh = now[found->second];
      if (fresh == item) continue;
      changed(Joined(item.bounds, fresh.bounds), item.ambient && fresh.ambient);
    }
    for (size_t i = 0; i < now.size(); ++i) {
      if (!matched[i]) changed(now[i].bounds, now[i].ambient);
    }
  }
  MergeAreas(changes.areas, after.Screen());
  return changes;
}

DrawList::Batch& DrawList::BatchFor(Texture& texture, int firstRow, int lastRow, std::uint64_t columns) {
  // The earliest batch that will do, because that leaves later quads the most to join.
  Batch* earliest = nullptr;
  for (size_t i = batchCount; i-- > 0 && batchCount - i <= kLookBack;) {
    Batch& batch = batches[i];
    if (batch.texture.get() == &texture && batch.clip == clip) earliest = &batch;
    if (i == 0) break;
    std::uint64_t touched = 0;
    for (int row = firstRow; row <= lastRow; ++row) touched |= batch.touched[row];
    if (touched & columns) break;
  }
  if (earliest) return *earliest;

  if (batchCount == batches.size()) batches.emplace_back();
  Batch& batch = batches[batchCount++];
  batch.texture = texture.shared_from_this();
  batch.clip = clip;
  batch.touched.fill(0);
  return batch;
}

}  // namespace torvane
