#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/app_local.h"
#include "engine/render/text_block.h"
#include "engine/render/text_picture.h"
#include "engine/ui/graphic.h"

namespace torvane {

TORVANE_ENUM(VerticalAlign, top, middle, bottom);

/// Text in the node's rectangle. It wraps and shrinks to fit, and overflows rather than being cut.
/// A side of length 0 sets no bound.
class Label : public Graphic {
 public:
  /// Gets the key of each `text="#key"` in a layout, without the "#". The game sets it.
  static inline AppLocal<std::function<void(Label&, std::string_view key)>> localizer;
  /// A tag such as "ja" or "zh-TW", for the regional forms of letters in all labels.
  static void SetLanguage(std::string_view tag);

  const std::string& Text() const { return request.text; }
  void SetText(std::string_view text);
  void SetText(int number) { SetText(std::to_string(number)); }

  const std::string& Font() const { return request.family; }
  void SetFont(std::string_view family);
  void SetFontSize(float size);
  /// A clear colour means no outline.
  void SetOutline(Color value) { outline = value; }
  Color Outline() const { return outline; }
  /// The letters go from the label's colour at the top to this at the bottom.
  void SetGradient(std::optional<Color> bottom) { gradient = bottom; }
  void SetAlign(TextAlign value);

  /// False if it overflows even at its smallest size.
  bool Fits() { return Block().fits; }
  int MissingGlyphs() { return Block().missingGlyphs; }
  /// Its first line runs from the right, as Arabic does.
  bool ReadsRightToLeft() { return Block().rightToLeft; }
  /// The font size after shrinking.
  float ShownFontSize() { return Block().fontSize; }
  /// Where the text is, in the node's own space.
  Rect TextArea();

  void Draw(DrawList& list) override;
  void Bind(Binder& bind) override;
  void OnBuilt() override;

 private:
  void OnLayout() override;
  TextRequest RequestFor(Vec2 room) const;
  const TextBlock& Block();
  float OutlineWidth(float fontSize) const;
  void SizeNode();

  TextRequest request{.family = "M PLUS 1", .fontSize = 30, .lineSpacing = 1.25f};
  VerticalAlign verticalAlign = VerticalAlign::middle;
  Color outline = kClear;
  std::optional<Color> gradient;
  // At the full font size. Those that are not set follow from it.
  std::optional<float> outlineWidth;
  std::optional<float> outlineDrop;
  std::optional<float> embolden;
  bool shrink = true;
  /// The node takes the text's width, up to `maxWidth` if that is set, or its height.
  bool fitWidth = false;
  bool fitHeight = false;
  float maxWidth = 0;

  std::shared_ptr<const TextBlock> block;
  Vec2 blockRoom{0};
  int blockLanguage = 0;
  bool blockOutlined = false;
  TextPicture picture;
  TextPaint picturePaint;
};

}  // namespace torvane
