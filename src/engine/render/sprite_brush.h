#pragma once

#include <optional>

#include "engine/render/draw_list.h"

namespace torvane {

/// Lays one sprite into a DrawList stretched, sliced or tiled, whole or in part.
class SpriteBrush {
 public:
  SpriteBrush(DrawList& list, const SpriteData& sprite, Pixel color)
      : list(list), sprite(sprite), color(color) {}

  void KeepWithin(const Rect& area) { window = window ? window->Intersection(area) : area; }
  /// A share of the full turn, beginning straight up.
  void KeepSector(Vec2 centre, float share, bool clockwise) { sector = {centre, share, clockwise}; }

  bool HasSlices() const;
  /// How large the corners of a control of that size are: `largest`, or less if it is small.
  float CornerScale(Vec2 size, float largest) const;

  void Stretch(const Rect& area);
  void Slice(const Rect& area, float cornerScale);
  void Tile(const Rect& area, float scale);

 private:
  struct Sector {
    Vec2 centre;
    float share;
    bool clockwise;
  };

  /// Draws the part `source` of the sprite's frame over `area`.
  void Patch(const Rect& source, const Rect& area);
  /// Tells the list what the sprite hides where its opaque area is drawn over `hidden`.
  void Cover(Rect hidden);
  void AddSector(const Rect& area, const Rect& coordinates);

  DrawList& list;
  const SpriteData& sprite;
  Pixel color;
  std::optional<Rect> window;
  std::optional<Sector> sector;
  /// Tiles tell nothing: each would be a cover of its own.
  bool covers = true;
};

}  // namespace torvane
