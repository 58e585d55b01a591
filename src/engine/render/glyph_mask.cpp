/*
 * Turns a glyph's outline into an 8-bit coverage mask with cairo and shares the result through a
 * static cache. A lookup first empties an overfull cache, then rasterises only if the key is new.
 */
#include "engine/render/glyph_mask.h"

#include <pango/pangocairo.h>

#include <map>
#include <tuple>

namespace torvane {
namespace {

constexpr size_t kMostCachedBytes = 2 << 20;

GlyphMask Rasterise(const TextBlock::Glyph& glyph, float fontSize, float stroke, int phase) {
  const double scale = fontSize / TextBlock::kShapingSize;
  PangoRectangle ink;
  pango_font_get_glyph_extents(glyph.font, glyph.id, &ink, nullptr);
  GlyphMask mask;
  // A glyph without ink, such as a space, yields an empty mask, which is cached like others.
  if (ink.width == 0 || ink.height == 0) return mask;

  const auto pixels = [scale](int length) {
    return static_cast<int>(std::floor(length * scale / PANGO_SCALE));
  };
  const int reach = static_cast<int>(std::ceil(stroke / 2));
  // The 3 spare columns make up for rounding down position and width, plus the phase shift: ink
  // from 0.9, 4.9 wide, at phase 3 ends at 6.55, within 4 + 3 = 7. Using the stride as width
  // leaves no gaps between rows.
  const int width = cairo_format_stride_for_width(CAIRO_FORMAT_A8, pixels(ink.width) + 2 * reach + 3);
  mask.box = {pixels(ink.x) - reach, pixels(ink.y) - reach, width, pixels(ink.height) + 2 * reach + 2};
  mask.cover.resize(width * mask.box.height);

  cairo_surface_t* surface =
      cairo_image_surface_create_for_data(mask.cover.data(), CAIRO_FORMAT_A8, width, mask.box.height, width);
  cairo_t* pen = cairo_create(surface);
  // The outline is taken at the font's own size, since a scaled context would load the font once more.
  PangoGlyphInfo info{.glyph = glyph.id};
  PangoGlyphString string{.num_glyphs = 1, .glyphs = &info};
  pango_cairo_glyph_string_path(pen, glyph.font, &string);
  cairo_path_t* outline = cairo_copy_path(pen);
  cairo_new_path(pen);
  // Precedes the scaling, so the shift is in pixels: phase 2 of 4 moves the glyph right by 0.5.
  cairo_translate(pen, 1.0 * phase / GlyphMask::kPhases - mask.box.x, -mask.box.y);
  cairo_scale(pen, scale, scale);
  cairo_append_path(pen, outline);
  cairo_path_destroy(outline);
  cairo_fill_preserve(pen);
  if (stroke > 0) {
    // The pen is scaled, so dividing keeps the stroke's width in pixels.
    cairo_set_line_width(pen, stroke / scale);
    cairo_set_line_join(pen, CAIRO_LINE_JOIN_ROUND);
    // Adding closes the hairline that two smoothed edges would leave between them.
    cairo_set_operator(pen, CAIRO_OPERATOR_ADD);
    cairo_stroke(pen);
  }
  cairo_destroy(pen);
  cairo_surface_destroy(surface);
  return mask;
}

}  // namespace

std::shared_ptr<const GlyphMask> GlyphMask::For(const TextBlock::Glyph& glyph, float fontSize, float stroke,
                                                int phase) {
  static std::map<std::tuple<PangoFont*, unsigned, float, float, int>, std::shared_ptr<const GlyphMask>>
      cache;
  static size_t cachedBytes = 0;
  // Clearing must come before `mask` refers into the map; masks that callers still hold survive
  // it.
  if (cachedBytes > kMostCachedBytes) {
    cache.clear();
    cachedBytes = 0;
  }
  auto& mask = cache[{glyph.font, glyph.id, fontSize, stroke, phase}];
  if (!mask) {
    mask = std::make_shared<GlyphMask>(Rasterise(glyph, fontSize, stroke, phase));
    cachedBytes += sizeof(GlyphMask) + mask->cover.size();
  }
  return mask;
}

}  // namespace torvane
