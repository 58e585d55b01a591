#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/math.h"

struct _PangoFont;

namespace torvane {

TORVANE_ENUM(TextAlign, left, center, right);

/// Everything that decides which glyphs a text has and where they go.
struct TextRequest {
  std::string text;
  std::string family;
  /// A tag such as "ja" or "zh-TW", which picks the regional forms of letters.
  std::string language;
  int weight = 0;
  float fontSize = 0;
  /// The text shrinks to fit its box, but not below this.
  float minFontSize = 0;
  /// A side of 0 sets no bound.
  float width = 0;
  float height = 0;
  /// Shares of the font size.
  float letterSpacing = 0;
  float lineSpacing = 0;
  TextAlign align = TextAlign::center;
  bool wrap = true;

  auto operator<=>(const TextRequest&) const = default;
};

/// A text shaped, broken into lines and fitted to its box, at no particular pixel density.
struct TextBlock {
  /// Fonts are loaded at this one size and scaled, since each further size costs a search of all fonts.
  static constexpr float kShapingSize = 100;
  static constexpr float kCapHeight = 0.73f;

  struct Glyph {
    /// Lives as long as the process.
    _PangoFont* font;
    unsigned id;
    /// On the baseline, in font sizes from the block's top left, y down.
    Vec2 place;
    float baseline;
    /// Its strokes lie so close that it must not be made bolder.
    bool dense;
  };

  /// Equal requests share one block.
  static std::shared_ptr<const TextBlock> For(const TextRequest& request);
  /// How many blocks this process has laid out.
  static int LayoutCount();

  std::vector<Glyph> glyphs;
  /// After shrinking.
  float fontSize = 0;
  Vec2 size{0};
  int lineCount = 0;
  /// Where each line begins, in bytes of the text.
  std::vector<int> lineStarts;
  int missingGlyphs = 0;
  bool fits = true;
  /// Its first line runs from the right, as Arabic does.
  bool rightToLeft = false;
  /// It has letters whose strokes lie too close together to be thickened.
  bool dense = false;
  /// Different for every block of the process.
  int serial = 0;
};

}  // namespace torvane
