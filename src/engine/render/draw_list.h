#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/texture.h"
#include "engine/scene/transform.h"

namespace torvane {

class View;
struct SpriteData;

struct Vertex {
  Vec2 position;
  Pixel color;
  Vec2 coordinates;
};

/// Corners in order around the edge. A triangle repeats its last one.
using Quad = std::array<Vertex, 4>;

/// One frame's quads in pixels, gathered into as few draw calls as their overlaps allow.
class DrawList {
 public:
  static constexpr int kGridCells = 64;

  /// What one graphic added. Two lists whose items are equal draw the same picture from the same textures.
  struct Item {
    /// Whose it is: the same graphic in another frame has the same key.
    const void* key = nullptr;
    /// Of its quads, their textures and clips.
    std::uint64_t hash = 0;
    /// In pixels, within its clip; empty if it drew nothing.
    Rect bounds;
    /// Moved only by a decoration that loops.
    bool ambient = false;
    /// It hides what lies under some of its pixels (`Cover`).
    bool covers = false;
    bool operator==(const Item&) const = default;
  };

  /// Whole pixels that an item's quads hide, whatever was drawn before them.
  struct Cover {
    size_t item;
    Rect pixels;
  };

  struct Batch {
    std::shared_ptr<Texture> texture;
    Rect clip;
    std::vector<Quad> quads;
    /// The item of each quad.
    std::vector<std::uint32_t> owners;
    /// The cells of a grid over the screen that its quads touch, one word to a row.
    std::array<std::uint64_t, kGridCells> touched;
  };

  /// Where one of an item's quads lies: its batch, and its place in that batch.
  struct Place {
    std::uint32_t batch;
    std::uint32_t quad;
  };

  /// A quad of a decoration as it was added, before any of it was left out under a cover. It keeps its
  /// texture, which no batch may hold once covers have left out all of the item's quads.
  struct Uncut {
    std::uint32_t owner;
    std::shared_ptr<Texture> texture;
    Rect clip;
    Quad quad;
  };

  /// Empties the list and keeps its memory.
  void Begin(const View& view);
  /// The same, for batches alone, on the screen of `like` and under its covers, filled by `AddPixels`.
  void Begin(const DrawList& like);

  // These hold for what is added from now on.
  /// Where the space of the following points lies in the world.
  void SetSpace(const Transform& toWorld);
  void SetClip(const Rect& world);
  void SetOpacity(float value) { opacity = value; }
  /// What is added from now on is that graphic's, until the next item begins.
  void BeginItem(const void* key, bool ambient);

  /// The vertex colour for a tint. Light that adds is colour that covers nothing.
  Pixel Shade(Color tint, bool additive = false) const;

  void Add(Texture& texture, const Rect& area, const Rect& coordinates, Pixel color);
  void Add(Texture& texture, Quad quad);
  /// The sprite with its frame stretched over `area`.
  void Add(const SpriteData& sprite, const Rect& area, Pixel color);
  /// Tells that the quads just added in `area` hide all behind them, if drawn in that colour: only counted
  /// where it is opaque, the space is not turned, and the item is no decoration.
  void AddCover(const Rect& area, Pixel color);
  /// Leaves out, or cuts, the quads that lie under the largest covers of later items, which would paint
  /// over them anyway. For a list that is complete.
  void LeaveOutHidden();
  /// The same, turned counter-clockwise about its centre.
  void Add(const SpriteData& sprite, Vec2 centre, Vec2 size, float degrees, Pixel color);
  /// A quad already in pixels, within a clip in pixels, to the batches alone, as the `owner` item's.
  void AddPixels(Texture& texture, const Rect& pixelClip, const Quad& quad, std::uint32_t owner);

  bool Shows(const Rect& area) const { return space.Bounds(area).Overlaps(clip); }
  /// Pixels to a unit of the current space, along the axis that has more.
  float PixelScale() const { return std::max(Length(Vec2(space.x)), Length(Vec2(space.y))); }
  /// Pixels to an interface unit.
  float Density() const { return density; }
  /// The nearest point that lies on a pixel's corner; the point itself in a turned space.
  Vec2 Snapped(Vec2 point) const;

  std::span<const Batch> Batches() const { return {batches.data(), batchCount}; }
  std::span<const Item> Items() const { return items; }
  std::span<const Cover> Covers() const { return covers; }
  /// The quads that an item draws, in order, once the list is complete.
  std::span<const Place> PlacesOf(size_t item) const {
    if (item + 1 >= firstPlaces.size()) return {};
    return std::span(places).subspan(firstPlaces[item], firstPlaces[item + 1] - firstPlaces[item]);
  }
  /// The quads of a decoration's item as it added them, whatever covers left out since.
  std::span<const Uncut> UncutOf(size_t item) const;
  /// The window's pixels.
  const Rect& Screen() const { return screen; }
  /// The last item that is no decoration and lies over the whole window in one colour that lets what is
  /// under it show, as the dim behind a panel; the number of items if there is none. The batches of the
  /// items under it come before all others, once the list is complete, so that what lies under it can be
  /// kept apart and drawn alone.
  size_t Dim() const { return dim; }
  /// The first batch of the items from the dim on, which are the dim's own; the number of batches if there
  /// is no dim.
  size_t FirstBatchAbove() const { return firstAbove; }
  /// The first batch after the dim's own.
  size_t FirstBatchOver() const { return firstOver; }
  /// The parts of the area where no cover hides what lies under it, as a few rectangles, which may take in
  /// some hidden pixels: where the window's background may show.
  std::vector<Rect> Bare(const Rect& area) const;
  /// Whether the batch's quads may touch the pixels: false where they lie in other cells of its grid.
  bool Touches(const Batch& batch, const Rect& pixels) const;
  /// The pixels that drawing the list within the area writes, each as often as a quad covers it within its
  /// clip.
  double PixelsCovered(const Rect& area) const { return PixelsCovered(area, 0, batchCount); }
  /// The same, for the batches from `first` up to `end`.
  double PixelsCovered(const Rect& area, size_t first, size_t end) const;

 private:
  void AddPixels(Texture& texture, const Quad& quad);
  bool CoversScreen(const Rect& area) const;
  /// Adds the quad to a batch under the current clip, as the owner's, `alone` in a new one. Its bounds within
  /// the clip; empty if it was dropped.
  Rect Batched(Texture& texture, const Quad& quad, std::uint32_t owner, bool alone = false);
  void Clear();
  void CutHidden();
  /// Keeps the dim only where its batches and those under it lie apart.
  void SplitAtDim();
  /// Fills `places` from the owners of the batches' quads.
  void IndexPlaces();
  Batch& BatchFor(Texture& texture, int firstRow, int lastRow, std::uint64_t columns, std::uint32_t owner,
                  bool alone);

  std::vector<Batch> batches;
  size_t batchCount = 0;
  Transform camera;
  Transform space;
  Rect screen;
  Rect clip;
  Vec2 cellsPerPixel{0};
  float density = 1;
  float opacity = 1;
  std::vector<Item> items;
  std::vector<Cover> covers;
  std::vector<Place> places;
  /// Of each item, the first of its places, and one more for the end.
  std::vector<std::uint32_t> firstPlaces;
  std::vector<Uncut> uncut;
  size_t dim = 0;
  size_t firstAbove = 0;
  size_t firstOver = 0;
};

/// Where the pictures of two lists differ, item by item.
struct ListChanges {
  /// All differs, as in another size.
  static ListChanges Whole(const Rect& screen) {
    return {.steady = true, .areas = {screen}, .underAreas = {screen}, .underSteadyAreas = {screen}};
  }

  /// Something that is not a looping decoration changed.
  bool steady = false;
  bool ambient = false;
  /// The pixels that may differ: none if nothing did. The whole screen when the lists hold other graphics or
  /// another order, which moves every pixel that they share.
  std::vector<Rect> areas;
  /// What a frame for the steady changes alone draws: their areas, and the decorations that touch them.
  std::vector<Rect> steadyAreas;
  /// The items of decorations that such a frame leaves as they were shown, where the lists hold the same
  /// graphics in the same order. Their pixels lie apart from `steadyAreas`.
  std::vector<size_t> deferred;
  /// Of `areas` and `steadyAreas`, where an item under the dim (`DrawList::Dim`) or one with covers changed,
  /// which must be drawn from the bottom; what lies under the dim elsewhere is as it was shown.
  std::vector<Rect> underAreas;
  std::vector<Rect> underSteadyAreas;
};

/// Compares what `before` drew with what `after` draws.
ListChanges Compare(const DrawList& before, const DrawList& after);
/// The same, with the items of a list drawn earlier, on a screen of the same size.
ListChanges Compare(std::span<const DrawList::Item> before, const DrawList& after);

}  // namespace torvane
