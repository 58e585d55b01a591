#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/text_block.h"
#include "engine/render/texture.h"

namespace torvane {

/// How much of each pixel a glyph covers. Stroking outlines is the slow part of drawing text, so masks are
/// cached, and a counter that changes every frame only copies them.
struct GlyphMask {
  /// The positions within a pixel at which a glyph may begin.
  static constexpr int kPhases = 4;

  /// `fontSize` and the width of the round `stroke` around the glyph are in pixels.
  static std::shared_ptr<const GlyphMask> For(const TextBlock::Glyph& glyph, float fontSize, float stroke,
                                              int phase);

  /// From the glyph's place on its baseline.
  PixelBox box;
  std::vector<std::uint8_t> cover;
};

}  // namespace torvane
