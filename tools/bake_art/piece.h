#pragma once

#include <cairo.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace torvane {

/// With the renderer's padding, a sprite fits the 2048 pixels that every graphics device takes.
inline constexpr int kLongestSide = 2040;
inline constexpr float kDefaultScale = 2;

using Surface = std::shared_ptr<cairo_surface_t>;
using Pen = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

inline Surface MakeSurface(int width, int height) {
  return {cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy};
}

inline Pen MakePen(const Surface& surface) {
  return {cairo_create(surface.get()), cairo_destroy};
}

/// One sprite, drawn but not yet packed. Lengths are reference pixels from the frame's top left.
struct Piece {
  std::string name;
  /// "file:line", for errors.
  std::string where;
  Surface surface;
  Vec2 frame{0};
  /// What the surface covers; more than the frame when there is a shadow.
  Rect covers;
  std::optional<Vec2> pivot;
  /// Top, right, bottom, left.
  std::optional<std::array<float, 4>> slice;
};

/// The picture itself and, if it asks for that, its parts.
std::vector<Piece> DrawSvg(const std::string& path);

std::vector<Piece> DrawEmojiList(const std::string& path);

/// Writes the index at `path` and the sprites' pixels beside it.
void WriteAtlas(const std::string& path, const std::vector<Piece>& pieces);

}  // namespace torvane
