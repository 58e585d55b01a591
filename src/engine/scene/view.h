#pragma once

#include "engine/core/math.h"

namespace torvane {

/// The size that the interface is laid out for.
inline constexpr Vec2 kReferenceSize{720, 1280};
inline constexpr float kReferenceHalfHeight = 18;
/// Interface units to a world unit: 35.56.
inline constexpr float kUnitsPerWorld = kReferenceSize.y / (2 * kReferenceHalfHeight);

/// The orthographic camera: what the window shows of the world, whose origin is at its centre, y up.
/// Pixels count from the top left.
class View {
 public:
  static View& Current();

  /// A taller window sees more height; a wider one keeps the height.
  void Resize(Vec2 windowPixels);
  Vec2 Pixels() const { return pixels; }

  /// In world units. Resize sets it again.
  float HalfHeight() const { return halfHeight; }
  void SetHalfHeight(float worldUnits) { halfHeight = worldUnits; }

  /// The column that the interface fills: 720 wide and at least 1280 high.
  Vec2 InterfaceSize() const { return {kReferenceSize.x, 2 * halfHeight * kUnitsPerWorld}; }
  /// All that the window shows, in world units.
  Rect WorldBounds() const { return {ToWorld({0, pixels.y}), ToWorld({pixels.x, 0})}; }

  float PixelsPerWorld() const { return pixels.y / (2 * halfHeight); }
  Vec2 ToWorld(Vec2 pixel) const { return (pixel - pixels * 0.5f) * Vec2(1, -1) / PixelsPerWorld(); }
  Vec2 ToPixels(Vec2 world) const { return pixels * 0.5f + world * Vec2(1, -1) * PixelsPerWorld(); }

 private:
  Vec2 pixels = kReferenceSize;
  float halfHeight = kReferenceHalfHeight;
};

}  // namespace torvane
