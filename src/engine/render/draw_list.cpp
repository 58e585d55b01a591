#include "engine/render/draw_list.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <ranges>
#include <unordered_map>

#include "engine/render/sprite_pages.h"
#include "engine/scene/view.h"

namespace torvane {
namespace {

/// Bounds the search for an earlier batch to join.
constexpr size_t kLookBack = 24;
/// Of the covers, the largest this many cut what lies under them, which bounds the cost.
constexpr size_t kMostCutting = 6;
/// Pieces that a quad may be cut into; one that would take more is drawn whole.
constexpr size_t kMostPieces = 16;
/// How far a quad may be from a parallelogram, in pixels, and its texture coordinates, as fractions of its
/// texture, for it to be cut: far less than rounding could show.
constexpr float kPositionSlack = 1.0f / 1024;
constexpr float kCoordinateSlack = 1.0f / (1 << 20);
/// Turned quads that are clipped around a cover in a frame, each drawn in up to four calls instead of one,
/// and the least share of the screen that the cover must hide of it for that: large ones, as the sun's rays.
constexpr int kMostClipped = 2;
constexpr float kLeastClippedShare = 0.015f;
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

/// A convex polygon of a few corners, as a quad becomes when it is clipped to a rectangle: each bound adds
/// one corner at most.
struct Polygon {
  static constexpr size_t kMostCorners = 8;
  std::array<Vertex, kMostCorners> corners;
  size_t count = 0;

  explicit Polygon(const Quad& quad) : count(quad.size()) { std::ranges::copy(quad, corners.begin()); }
  Polygon() = default;
  const Vertex& operator[](size_t i) const { return corners[i]; }
};

/// One side of a line across an axis: the points at `at` or beyond it, or those at it or before it.
struct Bound {
  int axis;
  float at;
  bool beyond;
};

/// The part of the polygon on the bound's side. Where an edge crosses the bound, a corner lies on it, with
/// its texture coordinates where they are along that edge.
Polygon Clipped(const Polygon& shape, const Bound& bound) {
  const auto inside = [&](const Vertex& v) {
    return bound.beyond ? v.position[bound.axis] >= bound.at : v.position[bound.axis] <= bound.at;
  };
  Polygon cut;
  for (size_t i = 0; i < shape.count; ++i) {
    const Vertex& from = shape[i];
    const Vertex& to = shape[(i + 1) % shape.count];
    if (inside(from)) cut.corners[cut.count++] = from;
    if (inside(from) == inside(to) || cut.count == Polygon::kMostCorners) continue;
    const float share =
        (bound.at - from.position[bound.axis]) / (to.position[bound.axis] - from.position[bound.axis]);
    Vertex& between = cut.corners[cut.count++];
    between = {Lerp(from.position, to.position, share), from.color,
               Lerp(from.coordinates, to.coordinates, share)};
    // On the bound itself, as the shapes on either side of it have it.
    between.position[bound.axis] = bound.at;
  }
  return cut;
}

/// The area of the part of the quad that lies within the clip.
double AreaWithin(const Quad& quad, const Rect& clip) {
  Polygon shape(quad);
  for (int axis = 0; axis < 2; ++axis) {
    shape = Clipped(shape, {axis, clip.min[axis], true});
    shape = Clipped(shape, {axis, clip.max[axis], false});
  }
  double twice = 0;
  for (size_t i = 0; i < shape.count; ++i) {
    const Vec2 from = shape[i].position, to = shape[(i + 1) % shape.count].position;
    twice += static_cast<double>(from.x) * to.y - static_cast<double>(to.x) * from.y;
  }
  return std::abs(twice) / 2;
}

Rect BoundsOf(const Quad& quad) {
  Rect bounds{quad[0].position, quad[0].position};
  for (int i = 1; i < 4; ++i) bounds = bounds.Union({quad[i].position, quad[i].position});
  return bounds;
}

/// Whether the two triangles of the quad draw one flat picture: its corners make a parallelogram, and so do
/// its texture coordinates, and it has one colour. Any part of it is then drawn alike on its own.
bool IsFlat(const Quad& quad) {
  const auto [a, b, c, d] = quad;
  const auto near = [](Vec2 one, Vec2 other, float slack) {
    return std::abs(one.x - other.x) <= slack && std::abs(one.y - other.y) <= slack;
  };
  const Vec2 side = b.position - a.position, next = d.position - a.position;
  return a.color == b.color && a.color == c.color && a.color == d.color &&
         side.x * next.y - side.y * next.x != 0 &&
         near(a.position + c.position, b.position + d.position, kPositionSlack) &&
         near(a.coordinates + c.coordinates, b.coordinates + d.coordinates, kCoordinateSlack);
}

bool IsUpright(const Quad& quad) {
  const auto [a, b, c, d] = quad;
  return (a.position.y == b.position.y && b.position.x == c.position.x && c.position.y == d.position.y &&
          d.position.x == a.position.x) ||
         (a.position.x == b.position.x && b.position.y == c.position.y && c.position.x == d.position.x &&
          d.position.y == a.position.y);
}

/// What the renderer may write within a clip, whichever way it rounds it.
Rect Reach(const Rect& clip) {
  return {{std::floor(clip.min.x), std::floor(clip.min.y)}, {std::ceil(clip.max.x), std::ceil(clip.max.y)}};
}

/// The parts of `area` above, below and to either side of `hole`.
std::vector<Rect> Around(const Rect& area, const Rect& hole) {
  const float top = std::max(area.min.y, hole.min.y), bottom = std::min(area.max.y, hole.max.y);
  std::vector<Rect> parts{{area.min, {area.max.x, std::min(area.max.y, hole.min.y)}},
                          {{area.min.x, std::max(area.min.y, hole.max.y)}, area.max},
                          {{area.min.x, top}, {std::min(area.max.x, hole.min.x), bottom}},
                          {{std::max(area.min.x, hole.max.x), top}, {area.max.x, bottom}}};
  std::erase_if(parts, [](const Rect& part) { return part.Empty(); });
  return parts;
}

/// What of a flat quad lies outside `hole`: the parts above it, below it, and to either side of it, each a
/// convex polygon laid out as quads that turn about its first corner.
std::vector<Quad> CutAround(const Quad& quad, const Rect& hole) {
  std::vector<Quad> pieces;
  const Bound above{1, hole.min.y, false}, below{1, hole.max.y, true}, top{1, hole.min.y, true},
      bottom{1, hole.max.y, false};
  const std::vector<Bound> regions[] = {
      {above}, {below}, {top, bottom, {0, hole.min.x, false}}, {top, bottom, {0, hole.max.x, true}}};
  for (const std::vector<Bound>& region : regions) {
    Polygon shape(quad);
    for (const Bound& bound : region) shape = Clipped(shape, bound);
    for (size_t i = 1; i + 1 < shape.count; i += 2)
      pieces.push_back({shape[0], shape[i], shape[i + 1], shape[std::min(i + 2, shape.count - 1)]});
  }
  return pieces;
}

/// Either may be empty.
Rect Joined(const Rect& a, const Rect& b) {
  return a.Empty() ? b : b.Empty() ? a : a.Union(b);
}

float AreaOf(const Rect& rect) {
  return rect.Empty() ? 0 : rect.Size().x * rect.Size().y;
}

/// What joining two areas in one rectangle around both adds to the pixels drawn.
float JoiningCost(const Rect& a, const Rect& b) {
  return AreaOf(a.Union(b)) - AreaOf(a) - AreaOf(b);
}

/// Joins areas where one rectangle around both costs no more than the two, as where one holds the other,
/// and then those that cost least to join, until few are left: each is drawn in a pass over the whole list.
/// Two that only overlap a little, as a band across the window and a figure standing in it, stay apart,
/// and what they share is drawn twice. Areas that cover most of the screen become the screen.
void MergeAreas(std::vector<Rect>& areas, const Rect& screen) {
  constexpr size_t kMostAreas = 6;
  constexpr float kScreenShare = 0.6f;
  for (Rect& area : areas) area = area.Intersection(screen);
  std::erase_if(areas, [](const Rect& area) { return area.Empty(); });
  // A decorated screen changes in scores of areas in a frame, so the cheapest pair is found from the
  // cheapest of each area with those after it, and only those rows are reckoned anew that a join changes.
  // Of pairs that cost the same, the first, in the order of the areas, is joined.
  struct Cheapest {
    float cost = std::numeric_limits<float>::infinity();
    size_t with = 0;
  };
  const size_t count = areas.size();
  std::vector<bool> joined(count);
  std::vector<Cheapest> rows(count);
  const auto reckon = [&](size_t row) {
    rows[row] = {};
    for (size_t other = row + 1; other < count; ++other) {
      if (joined[other]) continue;
      if (const float cost = JoiningCost(areas[row], areas[other]); cost < rows[row].cost)
        rows[row] = {cost, other};
    }
  };
  for (size_t row = 0; row < count; ++row) reckon(row);
  for (size_t left = count; left > 1; --left) {
    size_t first = count;
    for (size_t row = 0; row < count; ++row) {
      if (!joined[row] && rows[row].with > row && (first == count || rows[row].cost < rows[first].cost))
        first = row;
    }
    if (first == count || (rows[first].cost > 0 && left <= kMostAreas)) break;
    const size_t second = rows[first].with;
    areas[first] = areas[first].Union(areas[second]);
    joined[second] = true;
    reckon(first);
    for (size_t row = 0; row < second; ++row) {
      if (joined[row] || row == first) continue;
      if (rows[row].with == first || rows[row].with == second) {
        reckon(row);
      } else if (row < first) {
        const float cost = JoiningCost(areas[row], areas[first]);
        if (cost < rows[row].cost || (cost == rows[row].cost && first < rows[row].with))
          rows[row] = {cost, first};
      }
    }
  }
  size_t kept = 0;
  for (size_t i = 0; i < count; ++i) {
    if (!joined[i]) areas[kept++] = areas[i];
  }
  areas.resize(kept);
  float covered = 0;
  for (const Rect& area : areas) covered += AreaOf(area);
  if (covered > kScreenShare * AreaOf(screen)) areas = {screen};
}

/// The covers of items that are the same in both lists, largest first: those that may hide what changed
/// under them.
std::vector<DrawList::Cover> SameCovers(std::span<const DrawList::Item> before, const DrawList& after) {
  std::vector<DrawList::Cover> same;
  for (const DrawList::Cover& cover : after.Covers()) {
    if (before[cover.item] == after.Items()[cover.item]) same.push_back(cover);
  }
  std::ranges::stable_sort(same, std::ranges::greater(),
                           [](const DrawList::Cover& cover) { return AreaOf(cover.pixels); });
  return same;
}

/// The parts of the area that the covers, largest first, leave showing. Only a cover that hides a good share
/// of the screen, or most of a part, splits it, and into a few parts at most, since each is drawn in a pass
/// of its own; the largest covers split it first, so that the parts left are the few that show.
std::vector<Rect> Uncovered(const Rect& area, std::span<const DrawList::Cover> covers, const Rect& screen) {
  constexpr size_t kMostParts = 8;
  const float leastHidden = kLeastClippedShare * AreaOf(screen);
  std::vector<Rect> parts{area};
  for (const DrawList::Cover& cover : covers) {
    const Rect& hole = cover.pixels;
    for (size_t i = parts.size(); i-- > 0;) {
      const Rect part = parts[i];
      if (!part.Overlaps(hole)) continue;
      const Rect hidden = part.Intersection(hole);
      const bool whole = hidden == part;
      if (!whole && AreaOf(hidden) < std::min(leastHidden, AreaOf(part) / 2)) continue;
      const std::vector<Rect> around = Around(part, hole);
      if (parts.size() - 1 + around.size() > kMostParts) continue;
      parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(i));
      parts.insert(parts.end(), around.begin(), around.end());
    }
  }
  return parts;
}

/// The parts of an item's area that may show: less what a later item hides in both lists, being the same in
/// both (`covers`, of `SameCovers`).
std::vector<Rect> Uncovered(const Rect& area, size_t item, std::span<const DrawList::Cover> covers,
                            const Rect& screen) {
  std::vector<DrawList::Cover> later;
  std::ranges::copy_if(covers, std::back_inserter(later),
                       [&](const DrawList::Cover& cover) { return cover.item > item; });
  return Uncovered(area, later, screen);
}

/// A quad, or a piece of one, and the clip that it is drawn with.
struct Piece {
  Quad quad;
  Rect clip;
};

/// The largest few covers, which alone cut what lies under them, so that cutting costs little.
std::vector<DrawList::Cover> Cutting(std::span<const DrawList::Cover> covers) {
  std::vector<DrawList::Cover> cutting(covers.begin(), covers.end());
  const size_t count = std::min(kMostCutting, cutting.size());
  std::partial_sort(
      cutting.begin(), cutting.begin() + static_cast<std::ptrdiff_t>(count), cutting.end(),
      [](const DrawList::Cover& a, const DrawList::Cover& b) { return AreaOf(a.pixels) > AreaOf(b.pixels); });
  cutting.resize(count);
  return cutting;
}

/// Whether the batch's quads touch a cell of the grid that the pixels do.
bool Touches(const DrawList::Batch& batch, const Rect& pixels, Vec2 cellsPerPixel) {
  constexpr int kCells = DrawList::kGridCells;
  const auto cell = [](float at) { return std::clamp(static_cast<int>(at), 0, kCells - 1); };
  const Vec2 from = pixels.min * cellsPerPixel, to = pixels.max * cellsPerPixel;
  const std::uint64_t columns = (~0ull << cell(from.x)) & (~0ull >> (kCells - 1 - cell(to.x)));
  for (int row = cell(from.y); row <= cell(to.y); ++row) {
    if (batch.touched[row] & columns) return true;
  }
  return false;
}

/// Whether a quad of the batch lies under a cover of a later item. Most batches lie under none, which the
/// grid that they touch and their owners tell before their quads are looked at.
bool UnderCovers(const DrawList::Batch& batch, std::span<const DrawList::Cover> cutting, Vec2 cellsPerPixel) {
  const std::uint32_t firstOwner = batch.owners.empty() ? UINT32_MAX : std::ranges::min(batch.owners);
  if (std::ranges::none_of(cutting, [&](const DrawList::Cover& cover) {
        return cover.item > firstOwner && Touches(batch, cover.pixels, cellsPerPixel);
      })) {
    return false;
  }
  const auto lastCovering =
      static_cast<std::uint32_t>(std::ranges::max(cutting, {}, &DrawList::Cover::item).item);
  const Rect reach = Reach(batch.clip);
  return std::ranges::any_of(std::views::iota(size_t{0}, batch.quads.size()), [&](size_t i) {
    if (batch.owners[i] >= lastCovering) return false;
    const Rect drawn = BoundsOf(batch.quads[i]).Intersection(reach);
    return std::ranges::any_of(cutting, [&](const DrawList::Cover& cover) {
      return cover.item > batch.owners[i] && drawn.Overlaps(cover.pixels);
    });
  });
}

/// Into `pieces`, what the covers of items later than the owner leave showing of the piece: nothing where
/// one hides it whole, the pieces around a cover for a flat upright quad, clips around it for a turned one
/// of which it hides much (while `clipsLeft`, which this counts down), and else the piece as it is.
void CutPieces(const Piece& whole, std::uint32_t owner, std::span<const DrawList::Cover> cutting,
               float screenArea, int& clipsLeft, std::vector<Piece>& pieces, std::vector<Piece>& next) {
  pieces.assign(1, whole);
  for (const DrawList::Cover& cover : cutting) {
    if (cover.item <= owner) continue;
    next.clear();
    for (const Piece& piece : pieces) {
      const Rect drawn = BoundsOf(piece.quad).Intersection(Reach(piece.clip));
      if (!drawn.Overlaps(cover.pixels)) {
        next.push_back(piece);
      } else if (cover.pixels.Contains(drawn.min) && cover.pixels.Contains(drawn.max)) {
        continue;
      } else if (next.size() + 4 > kMostPieces) {
        next.push_back(piece);
      } else if (IsFlat(piece.quad) && IsUpright(piece.quad)) {
        for (const Quad& part : CutAround(piece.quad, cover.pixels)) next.push_back({part, piece.clip});
      } else if (clipsLeft > 0 &&
                 AreaOf(drawn.Intersection(cover.pixels)) >= kLeastClippedShare * screenArea) {
        // Cut, a turned quad would not keep its edges to the last bit; clipped, it does.
        --clipsLeft;
        for (const Rect& part : Around(piece.clip, cover.pixels)) next.push_back({piece.quad, part});
      } else {
        next.push_back(piece);
      }
    }
    std::swap(pieces, next);
  }
}

/// Adds to `laidOut` the batch's pieces, a batch for each run of them that share a clip.
void LayOut(const DrawList::Batch& batch, std::span<const Piece> shown, std::span<const std::uint32_t> owners,
            std::vector<DrawList::Batch>& laidOut) {
  for (size_t i = 0; i < shown.size(); ++i) {
    if (i == 0 || shown[i].clip != shown[i - 1].clip) {
      DrawList::Batch& run = laidOut.emplace_back();
      run.texture = batch.texture;
      run.clip = shown[i].clip;
      run.touched = batch.touched;
    }
    laidOut.back().quads.push_back(shown[i].quad);
    laidOut.back().owners.push_back(owners[i]);
  }
}

/// Adds the pixels of a change, if it has any.
void Changed(ListChanges& changes, const Rect& bounds, bool ambient) {
  if (bounds.Empty()) return;
  (ambient ? changes.ambient : changes.steady) = true;
  changes.areas.push_back(bounds);
}

/// A decoration's item, and an area of it that changed.
using DecorationArea = std::pair<size_t, Rect>;

/// Of lists that hold the same graphics in the same order: adds the areas of the items that changed, less
/// what later items hide in both, those that are not of decorations to the steady areas too. Gives the
/// areas of decorations.
std::vector<DecorationArea> ChangesInPlace(std::span<const DrawList::Item> before, const DrawList& after,
                                           ListChanges& changes) {
  const std::span<const DrawList::Item> now = after.Items();
  std::vector<DecorationArea> decorations;
  const std::vector<DrawList::Cover> covers = SameCovers(before, after);
  for (size_t i = 0; i < now.size(); ++i) {
    if (before[i] == now[i]) continue;
    const bool ambient = before[i].ambient && now[i].ambient;
    for (const Rect& bounds : Uncovered(Joined(before[i].bounds, now[i].bounds), i, covers, after.Screen())) {
      Changed(changes, bounds, ambient);
      if (bounds.Empty()) continue;
      // What lies under the dim is left out under covers, so where one above it changes, what lay or lies
      // under it is drawn from the bottom too.
      if (i < after.Dim() || before[i].covers || now[i].covers)
        (ambient ? changes.underAreas : changes.underSteadyAreas).push_back(bounds);
      if (ambient) {
        decorations.emplace_back(i, bounds);
      } else {
        changes.steadyAreas.push_back(bounds);
      }
    }
  }
  return decorations;
}

/// Which decorations a frame for the steady changes alone leaves as they were shown. A small decoration
/// that the steady changes touch, as a glow on what the player moves, is drawn with them as it is now, all
/// its parts. The others are drawn in their areas as they were shown, those that it touches too.
void DeferDecorations(std::span<const DrawList::Item> before, const DrawList& after,
                      std::vector<DecorationArea> decorations, ListChanges& changes) {
  const std::span<const DrawList::Item> now = after.Items();
  MergeAreas(changes.steadyAreas, after.Screen());
  std::vector<size_t> taken;
  for (const auto& [item, bounds] : decorations) {
    const Rect whole = Joined(before[item].bounds, now[item].bounds);
    if (AreaOf(whole) <= kSmallDecorationShare * AreaOf(after.Screen()) &&
        std::ranges::any_of(changes.steadyAreas, [&](const Rect& area) { return area.Overlaps(bounds); }))
      taken.push_back(item);
  }
  std::erase_if(decorations, [&](const DecorationArea& decoration) {
    if (std::ranges::find(taken, decoration.first) == taken.end()) return false;
    changes.steadyAreas.push_back(decoration.second);
    if (decoration.first < after.Dim()) changes.underSteadyAreas.push_back(decoration.second);
    return true;
  });
  MergeAreas(changes.steadyAreas, after.Screen());
  // Nothing is saved by leaving a decoration out of a whole frame.
  const bool whole = changes.steadyAreas.size() == 1 && changes.steadyAreas[0] == after.Screen();
  for (const auto& [item, bounds] : decorations) {
    if (!whole && (changes.deferred.empty() || changes.deferred.back() != item))
      changes.deferred.push_back(item);
  }
}

/// Of lists in which graphics came or went: adds the areas of those, and of those that changed, which
/// holds as long as the others keep their order. False if they do not.
bool ChangesAcross(std::span<const DrawList::Item> before, const DrawList& after, ListChanges& changes) {
  const std::span<const DrawList::Item> now = after.Items();
  std::unordered_map<const void*, size_t> places;
  for (size_t i = 0; i < now.size(); ++i) places.emplace(now[i].key, i);
  std::vector<bool> matched(now.size());
  size_t next = 0;
  for (const DrawList::Item& item : before) {
    const auto found = places.find(item.key);
    if (found == places.end()) {
      Changed(changes, item.bounds, item.ambient);
      continue;
    }
    if (found->second < next) return false;
    next = found->second + 1;
    matched[found->second] = true;
    const DrawList::Item& fresh = now[found->second];
    if (fresh == item) continue;
    Changed(changes, Joined(item.bounds, fresh.bounds), item.ambient && fresh.ambient);
  }
  for (size_t i = 0; i < now.size(); ++i) {
    if (!matched[i]) Changed(changes, now[i].bounds, now[i].ambient);
  }
  return true;
}

}  // namespace

void DrawList::Clear() {
  for (size_t i = 0; i < batchCount; ++i) {
    batches[i].texture.reset();
    batches[i].quads.clear();
    batches[i].owners.clear();
  }
  batchCount = 0;
  opacity = 1;
  items.clear();
  covers.clear();
  places.clear();
  firstPlaces.clear();
  uncut.clear();
  dim = SIZE_MAX;
  firstAbove = firstOver = 0;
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
  covers = like.covers;
  items.resize(like.items.size());
  dim = like.dim;
}

void DrawList::BeginItem(const void* key, bool ambient) {
  if (!items.empty() && items.back().hash == 0 && items.back().key == nullptr) items.pop_back();
  items.push_back({.key = key, .ambient = ambient});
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

void DrawList::AddCover(const Rect& area, Pixel color) {
  // A decoration may be drawn as it was shown, elsewhere, while what it covers now is drawn: it hides
  // nothing.
  if (items.back().ambient) return;
  if (color.a != 255 || space.x.y != 0 || space.y.x != 0 || area.Empty()) return;
  const Rect bounds = space.Bounds(area).Intersection(clip);
  // A pixel whose centre lies within is drawn from within the opaque area, which allows for filtering.
  const Rect pixels{{std::ceil(bounds.min.x - kPositionSlack), std::ceil(bounds.min.y - kPositionSlack)},
                    {std::floor(bounds.max.x + kPositionSlack), std::floor(bounds.max.y + kPositionSlack)}};
  // Written so that a corner that is not a number gives none.
  if (pixels.min.x < pixels.max.x && pixels.min.y < pixels.max.y) {
    covers.push_back({items.size() - 1, pixels});
    items.back().covers = true;
  }
}

void DrawList::LeaveOutHidden() {
  dim = std::min(dim, items.size());
  CutHidden();
  IndexPlaces();
  SplitAtDim();
}

void DrawList::SplitAtDim() {
  firstAbove = firstOver = batchCount;
  if (dim >= items.size()) return;
  const auto above = [&](const Batch& batch) {
    return std::ranges::any_of(batch.owners, [&](std::uint32_t owner) { return owner >= dim; });
  };
  const auto first = std::ranges::find_if(Batches(), above);
  firstAbove = static_cast<size_t>(first - Batches().begin());
  const bool apart = std::all_of(first, Batches().end(), [&](const Batch& batch) {
    return std::ranges::all_of(batch.owners, [&](std::uint32_t owner) { return owner >= dim; });
  });
  if (!apart) {
    dim = items.size();
    firstAbove = batchCount;
    return;
  }
  firstOver = firstAbove;
  while (firstOver < batchCount &&
         std::ranges::all_of(batches[firstOver].owners, [&](std::uint32_t owner) { return owner == dim; })) {
    ++firstOver;
  }
}

void DrawList::IndexPlaces() {
  // Counted out by owner, and so in the order of the batches within each item.
  firstPlaces.assign(items.size() + 1, 0);
  for (const Batch& batch : Batches()) {
    for (const std::uint32_t owner : batch.owners) ++firstPlaces[owner + 1];
  }
  for (size_t item = 1; item < firstPlaces.size(); ++item) firstPlaces[item] += firstPlaces[item - 1];
  places.resize(firstPlaces.back());
  std::vector<std::uint32_t> next(firstPlaces.begin(), firstPlaces.end() - 1);
  for (std::uint32_t batch = 0; batch < batchCount; ++batch) {
    const std::vector<std::uint32_t>& owners = batches[batch].owners;
    for (std::uint32_t quad = 0; quad < owners.size(); ++quad) places[next[owners[quad]]++] = {batch, quad};
  }
}

std::span<const DrawList::Uncut> DrawList::UncutOf(size_t item) const {
  const auto [from, to] =
      std::ranges::equal_range(uncut, static_cast<std::uint32_t>(item), {}, &Uncut::owner);
  return {from, to};
}

void DrawList::CutHidden() {
  const std::vector<Cover> cutting = Cutting(covers);
  if (cutting.empty()) return;
  std::vector<Piece> pieces, scratch, shown;
  std::vector<std::uint32_t> owners;
  // Once a piece has a clip of its own, the batches are laid out anew, in the same order.
  std::vector<Batch> laidOut;
  bool layingOut = false;
  int clipsLeft = kMostClipped;
  for (size_t index = 0; index < batchCount; ++index) {
    Batch& batch = batches[index];
    if (!UnderCovers(batch, cutting, cellsPerPixel)) {
      if (layingOut) laidOut.push_back(std::move(batch));
      continue;
    }
    shown.clear();
    owners.clear();
    for (size_t i = 0; i < batch.quads.size(); ++i) {
      const std::uint32_t owner = batch.owners[i];
      CutPieces({batch.quads[i], batch.clip}, owner, cutting, AreaOf(screen), clipsLeft, pieces, scratch);
      shown.insert(shown.end(), pieces.begin(), pieces.end());
      owners.insert(owners.end(), pieces.size(), owner);
    }
    const bool ownClips =
        std::ranges::any_of(shown, [&](const Piece& piece) { return piece.clip != batch.clip; });
    if (ownClips && !layingOut) {
      layingOut = true;
      for (size_t earlier = 0; earlier < index; ++earlier) laidOut.push_back(std::move(batches[earlier]));
    }
    if (layingOut) {
      LayOut(batch, shown, owners, laidOut);
    } else {
      batch.quads.clear();
      for (const Piece& piece : shown) batch.quads.push_back(piece.quad);
      std::swap(batch.owners, owners);
    }
  }
  if (!layingOut) return;
  batches = std::move(laidOut);
  batchCount = batches.size();
}

bool DrawList::CoversScreen(const Rect& area) const {
  // Within a rounding of the corners of what stretches over the window.
  constexpr float kSlack = 1.0f / 64;
  return area.min.x <= screen.min.x + kSlack && area.min.y <= screen.min.y + kSlack &&
         area.max.x >= screen.max.x - kSlack && area.max.y >= screen.max.y - kSlack;
}

void DrawList::AddPixels(Texture& texture, const Quad& quad) {
  const auto owner = static_cast<std::uint32_t>(items.size() - 1);
  Item& item = items.back();
  const Pixel color = quad[0].color;
  const bool dims = !item.ambient && color.a > 0 && color.a < 255 &&
                    std::ranges::all_of(quad, [&](const Vertex& v) { return v.color == color; }) &&
                    CoversScreen(BoundsOf(quad).Intersection(clip));
  // A batch of its own, so that what lies under it is drawn by the batches before.
  const Rect bounds = Batched(texture, quad, owner, dims);
  if (bounds.Empty()) return;
  if (dims) dim = owner;
  const Texture* const source = &texture;
  Mix(item.hash, source);
  Mix(item.hash, clip);
  Mix(item.hash, quad);
  item.bounds = Joined(item.bounds, bounds);
  if (item.ambient) uncut.push_back({owner, texture.shared_from_this(), clip, quad});
}

void DrawList::AddPixels(Texture& texture, const Rect& pixelClip, const Quad& quad, std::uint32_t owner) {
  clip = pixelClip.Intersection(screen);
  // The dim begins a batch of its own here too.
  const bool alone = owner == dim && (batchCount == 0 || batches[batchCount - 1].owners.empty() ||
                                      batches[batchCount - 1].owners.back() != owner);
  Batched(texture, quad, owner, alone);
}

Rect DrawList::Batched(Texture& texture, const Quad& quad, std::uint32_t owner, bool alone) {
  const Rect bounds = BoundsOf(quad).Intersection(clip);
  // Written so that a corner that is not a number drops the quad too.
  if (!(bounds.min.x < bounds.max.x && bounds.min.y < bounds.max.y)) return {};

  const auto cell = [](float at) { return std::min(static_cast<int>(at), kGridCells - 1); };
  const Vec2 from = bounds.min * cellsPerPixel;
  const Vec2 to = bounds.max * cellsPerPixel;
  const std::uint64_t columns = (~0ull << cell(from.x)) & (~0ull >> (kGridCells - 1 - cell(to.x)));
  const int firstRow = cell(from.y);
  const int lastRow = cell(to.y);
  Batch& batch = BatchFor(texture, firstRow, lastRow, columns, owner, alone);
  for (int row = firstRow; row <= lastRow; ++row) batch.touched[row] |= columns;
  batch.quads.push_back(quad);
  batch.owners.push_back(owner);
  return bounds;
}

std::vector<Rect> DrawList::Bare(const Rect& area) const {
  return Uncovered(area, Cutting(covers), screen);
}

bool DrawList::Touches(const Batch& batch, const Rect& pixels) const {
  return torvane::Touches(batch, pixels, cellsPerPixel);
}

double DrawList::PixelsCovered(const Rect& area, size_t first, size_t end) const {
  double pixels = 0;
  for (const Batch& batch : Batches().subspan(first, end - first)) {
    const Rect clip = batch.clip.Intersection(area);
    if (clip.Empty()) continue;
    for (const Quad& quad : batch.quads) pixels += AreaWithin(quad, clip);
  }
  return pixels;
}

ListChanges Compare(const DrawList& before, const DrawList& after) {
  if (before.Screen() != after.Screen()) return ListChanges::Whole(after.Screen());
  return Compare(before.Items(), after);
}

ListChanges Compare(std::span<const DrawList::Item> before, const DrawList& after) {
  ListChanges changes;
  const auto sameGraphic = [](const DrawList::Item& a, const DrawList::Item& b) { return a.key == b.key; };
  if (std::ranges::equal(before, after.Items(), sameGraphic)) {
    DeferDecorations(before, after, ChangesInPlace(before, after, changes), changes);
  } else if (!ChangesAcross(before, after, changes)) {
    return ListChanges::Whole(after.Screen());
  } else {
    // Where the dim lay before is not told, so all is drawn from the bottom.
    changes.underAreas = changes.underSteadyAreas = changes.areas;
  }
  MergeAreas(changes.areas, after.Screen());
  // The steady ones are drawn too in a frame that draws all.
  changes.underAreas.insert(changes.underAreas.end(), changes.underSteadyAreas.begin(),
                            changes.underSteadyAreas.end());
  MergeAreas(changes.underAreas, after.Screen());
  MergeAreas(changes.underSteadyAreas, after.Screen());
  return changes;
}

DrawList::Batch& DrawList::BatchFor(Texture& texture, int firstRow, int lastRow, std::uint64_t columns,
                                    std::uint32_t owner, bool alone) {
  // The earliest batch that will do, because that leaves later quads the most to join.
  Batch* earliest = nullptr;
  for (size_t i = batchCount; !alone && i-- > 0 && batchCount - i <= kLookBack;) {
    Batch& batch = batches[i];
    // The dim's batches are its own, so that what lies over the dim can be drawn apart from it, and nothing
    // after the dim joins a batch before it. The dim covers the window, but cut around what hides it, its
    // pieces need not touch every cell.
    const bool dims = !batch.owners.empty() && batch.owners.front() == dim;
    if (batch.texture.get() == &texture && batch.clip == clip && (!dims || owner == dim)) earliest = &batch;
    if (i == 0 || dims) break;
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
