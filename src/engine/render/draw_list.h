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

  struct Batch {
    std::shared_ptr<Texture> texture;
    Rect clip;
    std::vector<Quad> quads;
    /// The cells of a grid over the screen that its quads touch, one word to a row.
    std::array<std::uint64_t, kGridCells> touched;
  };

  /// Empties the list and keeps its memory.
  void Begin(const View& view);

  // These hold for what is added from now on.
  /// Where the space of the following points lies in the world.
  void SetSpace(const Transform& toWorld);
  void SetClip(const Rect& world);
  void SetOpacity(float value) { opacity = value; }

  /// The vertex colour for a tint. Light that adds is colour that covers nothing.
  Pixel Shade(Color tint, bool additive = false) const;

  void Add(Texture& texture, const Rect& area, const Rect& coordinates, Pixel color);
  void Add(Texture& texture, Quad quad);
  /// The sprite with its frame stretched over `area`.
  void Add(const SpriteData& sprite, const Rect& area, Pixel color);
  /// The same, turned counter-clockwise about its centre.
  void Add(const SpriteData& sprite, Vec2 centre, Vec2 size, float degrees, Pixel color);

  bool Shows(const Rect& area) const { return space.Bounds(area).Overlaps(clip); }
  /// Pixels to a unit of the current space, along the axis that has more.
  float PixelScale() const { return std::max(Length(Vec2(space.x)), Length(Vec2(space.y))); }
  /// Pixels to an interface unit.
  float Density() const { return density; }
  /// The nearest point that lies on a pixel's corner; the point itself in a turned space.
  Vec2 Snapped(Vec2 point) const;

  std::span<const Batch> Batches() const { return {batches.data(), batchCount}; }
  /// The pixels that drawing the list writes, each as often as a quad covers it within its clip.
  double PixelsCovered() const;

 private:
  void AddPixels(Texture& texture, const Quad& quad);
  Batch& BatchFor(Texture& texture, int firstRow, int lastRow, std::uint64_t columns);

  std::vector<Batch> batches;
  size_t batchCount = 0;
  Transform camera;
  Transform space;
  Rect screen;
  Rect clip;
  Vec2 cellsPerPixel{0};
  float density = 1;
  float opacity = 1;
};

}  // namespace torvane
