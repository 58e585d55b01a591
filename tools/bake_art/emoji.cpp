/*
 * Turns a list of emoji into pieces, one for each line that is neither blank nor a comment. A line
 * gives a name, an emoji, a size and perhaps an outline colour. The glyph is drawn at the font's
 * own size, scaled onto a square and, if asked, laid over a ring of coloured copies of its shape.
 * A bad line or a missing glyph throws an error with path and line number.
 */
#include <pango/pangocairo.h>

#include "engine/core/error.h"
#include "engine/core/files.h"
#include "engine/core/text.h"
#include "piece.h"

namespace torvane {
namespace {

/// The font holds bitmaps of about half this size, so more pixels would add nothing.
constexpr float kMostPixels = 256;
// Of the square's side: 256 pixels give an outline 7.68 wide.
constexpr double kOutlineShare = 0.03;
// At that width neighbouring stamps lie about 2 pixels apart, close enough to merge into a ring.
constexpr int kOutlineStamps = 24;

/// The emoji centred on a square, `margin` pixels from its sides.
Surface DrawGlyph(std::string_view emoji, int side, double margin, const std::string& where) {
  Surface surface = MakeSurface(side, side);
  const Pen pen = MakePen(surface);
  const std::shared_ptr<PangoLayout> layout(pango_cairo_create_layout(pen.get()), g_object_unref);
  PangoFontDescription* font = pango_font_description_from_string("Noto Color Emoji 109px");
  pango_layout_set_font_description(layout.get(), font);
  pango_font_description_free(font);
  pango_layout_set_text(layout.get(), emoji.data(), static_cast<int>(emoji.size()));
  PangoRectangle ink;
  pango_layout_get_pixel_extents(layout.get(), &ink, nullptr);
  // An emoji without ink is refused here too, which also keeps the division below from meeting
  // zero.
  if (pango_layout_get_unknown_glyphs_count(layout.get()) > 0 || ink.width == 0) {
    throw Error("{}: the emoji font has no {}", where, emoji);
  }
  const Surface native = MakeSurface(ink.width, ink.height);
  const Pen nativePen = MakePen(native);
  // Ink seldom starts at the layout's origin; this shift brings its corner to 0, 0.
  cairo_move_to(nativePen.get(), -ink.x, -ink.y);
  pango_cairo_show_layout(nativePen.get(), layout.get());

  // The longer side fills the room: ink of 120 by 100 on a side of 256 with margin 1 gives 254 /
  // 120 = 2.12.
  const double scale = (side - 2 * margin) / std::max(ink.width, ink.height);
  cairo_translate(pen.get(), side / 2.0, side / 2.0);
  cairo_scale(pen.get(), scale, scale);
  cairo_set_source_surface(pen.get(), native.get(), -ink.width / 2.0, -ink.height / 2.0);
  // The filter belongs to the source pattern, so it has to be set after the source.
  cairo_pattern_set_filter(cairo_get_source(pen.get()), CAIRO_FILTER_BEST);
  cairo_paint(pen.get());
  return surface;
}

Surface Outlined(const Surface& glyph, int side, double width, PangoColor color) {
  Surface surface = MakeSurface(side, side);
  const Pen pen = MakePen(surface);
  cairo_set_source_rgb(pen.get(), color.red / 65535.0, color.green / 65535.0, color.blue / 65535.0);
  for (int i = 0; i < kOutlineStamps; ++i) {
    const double angle = 2 * kPi * i / kOutlineStamps;
    // Only the glyph's alpha counts as a mask, so each stamp is a flat shape in the outline's
    // colour.
    cairo_mask_surface(pen.get(), glyph.get(), width * std::cos(angle), width * std::sin(angle));
  }
  cairo_set_source_surface(pen.get(), glyph.get(), 0, 0);
  cairo_paint(pen.get());
  return surface;
}

Piece DrawEmoji(const std::vector<std::string_view>& words, const std::string& where) {
  // A wrong number of words leaves the size empty, so words[2] is read only when it exists.
  const auto size = words.size() == 3 || words.size() == 4 ? ParseNumber<float>(words[2]) : std::nullopt;
  PangoColor outline;
  const bool outlined = words.size() == 4;
  if (!size || *size < 1 || (outlined && !pango_color_parse(&outline, std::string(words[3]).c_str()))) {
    throw Error("{}: expected NAME EMOJI SIZE [#OUTLINE]", where);
  }
  const int side = static_cast<int>(std::min(*size * kDefaultScale, kMostPixels));
  const double width = outlined ? side * kOutlineShare : 0;
  // The margin leaves room for the stamps, which reach `width` beyond the glyph, and one pixel
  // more.
  Surface surface = DrawGlyph(words[1], side, width + 1, where);
  if (outlined) surface = Outlined(surface, side, width, outline);
  // The frame keeps the full size even where the pixels were capped, so a large emoji is coarser,
  // not smaller.
  return {std::string(words[0]), where, surface, Vec2(*size), {Vec2(0), Vec2(*size)}};
}

}  // namespace

std::vector<Piece> DrawEmojiList(const std::string& path) {
  const std::string text = ReadFile(path);
  std::vector<Piece> pieces;
  int number = 0;
  for (const std::string_view line : Split(text, '\n')) {
    // Counted before any line is skipped, so that errors give the line as an editor shows it.
    ++number;
    const auto words = Words(line);
    if (words.empty() || words[0].starts_with('#')) continue;
    pieces.push_back(DrawEmoji(words, fmt::format("{}:{}", path, number)));
  }
  return pieces;
}

}  // namespace torvane
