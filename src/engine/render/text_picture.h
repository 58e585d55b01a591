#pragma once

#include <memory>

#include "engine/render/texture.h"

namespace torvane {

class DrawList;
struct TextBlock;

/// Everything about a text's look that does not move its glyphs. Lengths are in the text's own units.
struct TextPaint {
  /// Pixels to a unit.
  float scale = 1;
  Pixel top;
  Pixel bottom;
  Pixel outline;
  /// Strokes, half of which lies outside the letters.
  float outlineWidth = 0;
  float embolden = 0;
  /// How much lower the outline is repeated.
  float drop = 0;

  bool operator==(const TextPaint&) const = default;
};

/// A text as pixels on one of a few shared pages. When they are full the oldest is dropped, and its texts
/// are painted again if they are still wanted.
struct TextPicture {
  /// Equal blocks with equal paint share one picture.
  static TextPicture For(const TextBlock& block, const TextPaint& paint);
  /// Gives back the memory of older pages that `list`, just built, and those of the last second did not use.
  static void LetGoOfUnused(const DrawList& list);

  std::weak_ptr<Texture> page;
  Rect coordinates;
  /// In units from the block's top left corner, y up.
  Rect area;
};

}  // namespace torvane
