#include "engine/render/text_block.h"

#include <pango/pangocairo.h>

#include <cstring>
#include <map>
#include <set>
#include <string_view>
#include <vector>

namespace torvane {
namespace {

constexpr float kPangoEm = TextBlock::kShapingSize * PANGO_SCALE;
constexpr size_t kMostCachedBlocks = 512;
constexpr int kShrinkSteps = 6;
/// Arabic and Devanagari reach further above and below the line than the other scripts.
constexpr float kTallScriptSpacing = 1.15f;
constexpr float kFitSlack = 0.01f;

int layoutCount = 0;

PangoLayout* SharedLayout() {
  static PangoLayout* const layout = [] {
    PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
    // Without hinting a text has the same shape at every scale.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(context, false);
    pango_context_set_language(context, pango_language_from_string("en"));
    PangoLayout* made = pango_layout_new(context);
    g_object_unref(context);
    return made;
  }();
  return layout;
}

PangoFont* Kept(PangoFont* font) {
  static auto& kept = *new std::set<PangoFont*>;
  if (kept.insert(font).second) g_object_ref(font);
  return font;
}

bool IsArabic(gunichar c) {
  return (c >= 0x600 && c <= 0x77F) || (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFC);
}

bool IsDevanagari(gunichar c) {
  return c >= 0x900 && c <= 0x97F;
}

bool IsHangul(gunichar c) {
  return c >= 0xAC00 && c <= 0xD7AF;
}

bool IsIdeographic(gunichar c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

/// What a letter is to the breaking of Japanese lines.
enum class Kind { Other, Space, Hiragana, Katakana, Ideograph, Opening, Closing, Clinging };

Kind KindOf(gunichar c) {
  constexpr std::u32string_view kClinging =
      U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶーゝゞヽヾ々〻゛゜ｰｧｨｩｪｫｬｭｮｯ";
  // Not the stops and colons of Latin text, which stand between the digits of a number or a time.
  constexpr std::u32string_view kClosing = U"、。，．）」』】〕〉》〙〗｝］！？…‥・：；)]}!?%％”’";
  constexpr std::u32string_view kOpening = U"（「『【〔〈《〘〖｛［([{“‘";
  if (g_unichar_isspace(c)) return Kind::Space;
  if (kClinging.find(c) != kClinging.npos || (c >= 0x31F0 && c <= 0x31FF)) return Kind::Clinging;
  if (kClosing.find(c) != kClosing.npos) return Kind::Closing;
  if (kOpening.find(c) != kOpening.npos) return Kind::Opening;
  if (c >= 0x3041 && c <= 0x309F) return Kind::Hiragana;
  if ((c >= 0x30A0 && c <= 0x30FF) || (c >= 0xFF66 && c <= 0xFF9F)) return Kind::Katakana;
  if ((c >= 0x3400 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || c >= 0x20000 || c == U'〆')
    return Kind::Ideograph;
  return Kind::Other;
}

/// Whether a Japanese line may break between a letter of kind `before` and one of kind `after`, as a reader
/// would break it: between phrases, each a word with the kana that follow it. `kana` is the run of hiragana
/// that ends before the break.
bool PhraseBreak(Kind before, Kind after, std::u32string_view kana) {
  constexpr std::u32string_view kParticles = U"のをがはにでともへやか";
  if (after == Kind::Clinging || after == Kind::Closing || before == Kind::Opening) return false;
  if (before == Kind::Space || after == Kind::Space || before == Kind::Closing || after == Kind::Opening)
    return true;
  switch (before) {
    // A word ends where its kana do, unless that kana is one that goes with the next word.
    case Kind::Hiragana:
      return after != Kind::Hiragana && (kana.size() > 1 || kParticles.find(kana[0]) != kParticles.npos);
    case Kind::Katakana: return after == Kind::Ideograph;
    case Kind::Ideograph: return after == Kind::Katakana;
    default: return false;
  }
}

/// The byte ranges of `text` that hold no line break: each Japanese phrase, or each Korean word.
std::vector<std::pair<int, int>> Unbreakable(const char* text, std::string_view language) {
  const bool japanese = language.starts_with("ja");
  if (!japanese && !language.starts_with("ko")) return {};
  std::vector<std::pair<int, int>> ranges;
  std::u32string kana;
  Kind before = Kind::Space;
  int start = 0;
  for (const char* at = text; *at; at = g_utf8_next_char(at)) {
    const gunichar c = g_utf8_get_char(at);
    Kind kind = KindOf(c);
    // The polite prefixes belong to the word they come before.
    if ((c == U'お' || c == U'ご') && KindOf(g_utf8_get_char(g_utf8_next_char(at))) == Kind::Ideograph)
      kind = Kind::Ideograph;
    const int here = static_cast<int>(at - text);
    const bool breaks =
        japanese ? PhraseBreak(before, kind, kana) : before == Kind::Space || kind == Kind::Space;
    if (breaks && here > start) {
      ranges.emplace_back(start, here);
      start = here;
    }
    if (kind == Kind::Clinging) kind = before;
    if (kind != Kind::Hiragana)
      kana.clear();
    else
      kana += static_cast<char32_t>(c);
    before = kind;
  }
  ranges.emplace_back(start, static_cast<int>(std::strlen(text)));
  std::erase_if(ranges, [text](auto range) {
    return g_utf8_strlen(text + range.first, range.second - range.first) < 2;
  });
  return ranges;
}

/// The family for a letter that the game's own font lacks, or has only for some of its script or only in
/// its Japanese form; otherwise null.
const char* FallbackFamily(gunichar c, std::string_view language) {
  if (c >= 0x370 && c <= 0x52F) return "Noto Sans";
  if (IsArabic(c)) return "Noto Sans Arabic";
  if (IsDevanagari(c)) return "Noto Sans Devanagari";
  if (IsHangul(c)) return "Noto Sans CJK KR";
  if (!IsIdeographic(c)) return nullptr;
  if (language.starts_with("ko")) return "Noto Sans CJK KR";
  if (!language.starts_with("zh")) return nullptr;
  return language.ends_with("CN") || language.ends_with("cn") ? "Noto Sans CJK SC" : "Noto Sans CJK TC";
}

class Shaper {
 public:
  explicit Shaper(const TextRequest& request) : request(request), pitch(request.lineSpacing) {
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, request.family.c_str());
    pango_font_description_set_weight(font, static_cast<PangoWeight>(request.weight));
    pango_font_description_set_absolute_size(font, kPangoEm);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);

    char* valid = g_utf8_make_valid(request.text.data(), static_cast<gssize>(request.text.size()));
    pango_layout_set_text(layout, valid, -1);
    SetAttributes(valid);
    g_free(valid);
  }

  ~Shaper() {
    if (plain) pango_attr_list_unref(plain);
  }

  TextBlock Fit() {
    TextBlock block = FittedBlock();
    // A text that does not fit even when shrunk may break inside its words after all.
    if (!block.fits && plain) {
      pango_layout_set_attributes(layout, plain);
      block = FittedBlock();
    }
    block.size = Extent() * block.fontSize;
    block.lineCount = pango_layout_get_line_count(layout);
    for (GSList* line = pango_layout_get_lines_readonly(layout); line; line = line->next)
      block.lineStarts.push_back(static_cast<PangoLayoutLine*>(line->data)->start_index);
    block.missingGlyphs = pango_layout_get_unknown_glyphs_count(layout);
    block.rightToLeft = pango_layout_get_line_readonly(layout, 0)->resolved_dir == PANGO_DIRECTION_RTL;
    block.dense = dense;
    CollectGlyphs(block);
    return block;
  }

 private:
  TextBlock FittedBlock() {
    TextBlock block;
    block.fontSize = request.fontSize;
    if (FittingSize(block.fontSize) < block.fontSize) block.fontSize = Shrunk();
    block.fits = FittingSize(block.fontSize) >= block.fontSize - kFitSlack;
    return block;
  }

  void SetAttributes(const char* text) {
    PangoAttrList* list = pango_attr_list_new();
    if (!request.language.empty()) {
      pango_attr_list_insert(list,
                             pango_attr_language_new(pango_language_from_string(request.language.c_str())));
    }
    if (request.letterSpacing != 0) {
      pango_attr_list_insert(
          list, pango_attr_letter_spacing_new(static_cast<int>(request.letterSpacing * kPangoEm)));
    }
    for (const char* at = text; *at; at = g_utf8_next_char(at)) {
      const gunichar c = g_utf8_get_char(at);
      if (IsArabic(c) || IsDevanagari(c)) pitch = request.lineSpacing * kTallScriptSpacing;
      dense = dense || IsIdeographic(c) || IsHangul(c) || IsDevanagari(c);
      const auto apply = [&](PangoAttribute* attribute) {
        attribute->start_index = at - text;
        attribute->end_index = g_utf8_next_char(at) - text;
        pango_attr_list_change(list, attribute);
      };
      // Kana and ideographs take the weight of the digits beside them: the game's own font has them at every
      // weight, and the fallbacks go no heavier than bold.
      if (const char* family = FallbackFamily(c, request.language)) apply(pango_attr_family_new(family));
    }
    // A text on one line has no breaks to choose.
    const auto ranges = Unbreakable(text, request.wrap ? request.language : "");
    if (!ranges.empty()) {
      plain = pango_attr_list_copy(list);
      for (const auto& [start, end] : ranges) {
        PangoAttribute* attribute = pango_attr_allow_breaks_new(false);
        attribute->start_index = start;
        attribute->end_index = end;
        pango_attr_list_insert(list, attribute);
      }
    }
    pango_layout_set_attributes(layout, list);
    pango_attr_list_unref(list);
  }

  static float Width(PangoLayoutLine* line) {
    PangoRectangle box;
    pango_layout_line_get_extents(line, nullptr, &box);
    return box.width / kPangoEm;
  }

  /// In font sizes.
  Vec2 Extent() const {
    Vec2 extent(0, 1 - pitch);
    for (GSList* line = pango_layout_get_lines_readonly(layout); line; line = line->next) {
      extent = {std::max(extent.x, Width(static_cast<PangoLayoutLine*>(line->data))), extent.y + pitch};
    }
    return extent;
  }

  /// Breaks the lines for `fontSize`, and tells the largest size up to it at which those lines fit.
  float FittingSize(float fontSize) {
    const float room = std::min((request.width + kFitSlack) / fontSize * kPangoEm, 1e9f);
    pango_layout_set_width(layout, request.wrap && request.width > 0 ? static_cast<int>(room) : -1);
    const Vec2 extent = Extent();
    if (request.width > 0 && extent.x > 0)
      fontSize = std::min(fontSize, (request.width + kFitSlack) / extent.x);
    if (request.height > 0) fontSize = std::min(fontSize, request.height / extent.y);
    return fontSize;
  }

  float Shrunk() {
    float low = std::max(request.minFontSize, FittingSize(request.fontSize));
    float high = request.fontSize;
    for (int step = 0; request.wrap && step < kShrinkSteps; ++step) {
      const float middle = (low + high) / 2;
      const float fitting = FittingSize(middle);
      low = std::max(low, fitting);
      if (fitting < middle) high = middle;
    }
    return low;
  }

  void CollectGlyphs(TextBlock& block) const {
    const float blockWidth = Extent().x;
    // Capitals stand in the middle of their line, whichever fonts the line uses.
    float baseline = (1 + TextBlock::kCapHeight) / 2;
    for (GSList* item = pango_layout_get_lines_readonly(layout); item; item = item->next, baseline += pitch) {
      auto* line = static_cast<PangoLayoutLine*>(item->data);
      float lean = Index(request.align) / 2.0f;
      if (line->resolved_dir == PANGO_DIRECTION_RTL) lean = 1 - lean;
      float x = (blockWidth - Width(line)) * lean;
      for (GSList* link = line->runs; link; link = link->next) {
        const auto* run = static_cast<PangoGlyphItem*>(link->data);
        PangoFont* font = run->item->analysis.font;
        const int script = run->item->analysis.script;
        const bool dense = script == G_UNICODE_SCRIPT_HAN || script == G_UNICODE_SCRIPT_HANGUL;
        for (int i = 0; font && i < run->glyphs->num_glyphs; ++i) {
          const PangoGlyphInfo& info = run->glyphs->glyphs[i];
          const Vec2 offset = Vec2(info.geometry.x_offset, info.geometry.y_offset) / kPangoEm;
          if (info.glyph != PANGO_GLYPH_EMPTY) {
            block.glyphs.push_back({Kept(font), info.glyph, Vec2(x, baseline) + offset, baseline, dense});
          }
          x += info.geometry.width / kPangoEm;
        }
      }
    }
  }

  const TextRequest& request;
  PangoLayout* layout = SharedLayout();
  float pitch;
  bool dense = false;
  /// Without the words kept whole, when they are.
  PangoAttrList* plain = nullptr;
};

}  // namespace

std::shared_ptr<const TextBlock> TextBlock::For(const TextRequest& request) {
  static std::map<TextRequest, std::shared_ptr<const TextBlock>> cache;
  if (const auto found = cache.find(request); found != cache.end()) return found->second;
  // Labels hold on to their blocks, so nothing on screen is lost.
  if (cache.size() >= kMostCachedBlocks) cache.clear();
  auto block = std::make_shared<TextBlock>(Shaper(request).Fit());
  block->serial = ++layoutCount;
  return cache[request] = std::move(block);
}

int TextBlock::LayoutCount() {
  return layoutCount;
}

}  // namespace torvane
