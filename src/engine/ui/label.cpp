/*
 * Lays a text out as a block, fits the node to it on request and draws it as a picture painted
 * beforehand. Two caches save the work: the block hangs on the request, the room and the language,
 * the picture on the block and its paint. Setters drop the block, Block() makes it again when next
 * asked and discards the picture, and Draw paints anew when the paint differs or the page is gone.
 */
#include "engine/ui/label.h"

#include "engine/core/error.h"
#include "engine/render/draw_list.h"
#include "engine/scene/binder.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"

namespace torvane {

TORVANE_COMPONENT(Label);

namespace {

constexpr int kPlainWeight = 900;
constexpr int kOutlinedWeight = 800;
constexpr float kSmallestReadable = 12;
// Shares of the font size.
constexpr float kMostShrinking = 0.4f;
constexpr float kOutlineShare = 0.2f;
constexpr float kDropShare = 0.07f;
constexpr float kEmboldenShare = 0.036f;
constexpr float kLeastOutline = 2;
/// Bounds the pixels spent on a text that is zoomed far in.
constexpr float kLargestPixelSize = 400;

constexpr Color kGreyOutline{0.33f, 0.33f, 0.33f, 1};

/// Lettering is outlined in the colour of what it lies on, so it turns grey together with that.
bool LiesOnGrey(const Node& node) {
  const Image* surface = node.GetAbove<Image>();
  return surface && surface->Grey();
}

struct Language {
  std::string tag;
  int changes = 0;
};
AppLocal<Language> language;

/// The scale to paint at. It moves in steps of half an octave from the screen's density, so that a label
/// that pops or is pressed is not painted again for every frame.
float PaintScale(const DrawList& list) {
  constexpr float kTolerance = 1.06f;
  // The tolerance lets a zoom of 1.05 stay at the plain density; 1.2 gives one step, about 1.41
  // times the density. The floor of -2 is half of it.
  const float zoom = list.PixelScale() / list.Density() / kTolerance;
  const float steps = std::max(-2.0f, std::ceil(2 * std::log2(zoom)));
  return list.Density() * std::exp2(steps / 2);
}

}  // namespace

void Label::SetLanguage(std::string_view tag) {
  if (language->tag == tag) return;
  language->tag = tag;
  ++language->changes;
}

void Label::SetText(std::string_view text) {
  if (request.text == text) return;
  request.text = text;
  block.reset();
  // Sizes the node at once, so that its size can be read right after; the other setters leave that
  // to OnLayout.
  SizeNode();
}

void Label::SetFont(std::string_view family) {
  if (request.family == family) return;
  request.family = family;
  block.reset();
}

void Label::SetFontSize(float size) {
  // RequestFor, OutlineWidth and Draw divide by it.
  if (size <= 0) throw Error("a font size must be above 0");
  if (std::exchange(request.fontSize, size) != size) block.reset();
}

void Label::SetAlign(TextAlign value) {
  if (std::exchange(request.align, value) != value) block.reset();
}

float Label::OutlineWidth(float fontSize) const {
  if (outline.a <= 0) return 0;
  // A given width shrinks with the text: 6 at a requested 40 is 3 at 20.
  return outlineWidth ? *outlineWidth * fontSize / request.fontSize
                      : kLeastOutline + kOutlineShare * fontSize;
}

TextRequest Label::RequestFor(Vec2 room) const {
  TextRequest full = request;
  full.language = language->tag;
  if (full.weight == 0) full.weight = outline.a > 0 ? kOutlinedWeight : kPlainWeight;
  // Size 40 may shrink to 16 and size 20 to 12; size 10 lies below the least and does not shrink.
  if (full.minFontSize <= 0) full.minFontSize = std::max(kSmallestReadable, kMostShrinking * full.fontSize);
  if (!shrink || full.minFontSize > full.fontSize) full.minFontSize = full.fontSize;
  full.letterSpacing /= full.fontSize;
  // A room of 0 stays 0, while an outline wider than the room still leaves 1.
  full.width = room.x > 0 ? std::max(1.0f, room.x - OutlineWidth(full.fontSize)) : 0;
  full.height = room.y;
  return full;
}

const TextBlock& Label::Block() {
  const Vec2 size = GetNode().Size();
  // An axis that fits the text must not read the node's size, which comes from the text itself.
  const Vec2 room(fitWidth ? maxWidth : size.x, fitHeight ? 0 : size.y);
  const bool outlined = outline.a > 0;
  // An outline changes the default weight, so its coming or going calls for a new block.
  if (!block || room != blockRoom || blockLanguage != language->changes || blockOutlined != outlined) {
    block = TextBlock::For(RequestFor(room));
    blockRoom = room;
    blockLanguage = language->changes;
    blockOutlined = outlined;
    picture = {};
  }
  return *block;
}

Rect Label::TextArea() {
  const TextBlock& text = Block();
  const Rect area = Area();
  const Vec2 margin(area.Size().x > 0 ? OutlineWidth(text.fontSize) / 2 : 0, 0);
  // Across 100 with a margin of 5 and a text of 60, 30 are free, and the leans 0, 0.5 and 1 start
  // it at 5, 20 and 35.
  const Vec2 lean(Index(request.align) / 2.0f, 1 - Index(verticalAlign) / 2.0f);
  const Vec2 corner = area.min + margin + (area.Size() - 2.0f * margin - text.size) * lean;
  return {corner, corner + text.size};
}

void Label::SizeNode() {
  if (!fitWidth && !fitHeight) return;
  const Vec2 wanted = Block().size + OutlineWidth(Block().fontSize);
  const Vec2 size = GetNode().Size();
  const Vec2 fitted(fitWidth ? wanted.x : size.x, fitHeight ? wanted.y : size.y);
  if (fitted != size) GetNode().SetSize(fitted);
}

void Label::OnLayout() {
  SizeNode();
}

void Label::Draw(DrawList& list) {
  if (request.text.empty() || list.PixelScale() <= 0) return;
  // TextArea also fills `block`, which the lines below read directly.
  const Rect area = TextArea();
  const float size = block->fontSize;
  if (!list.Shows({area.min - size, area.max + size})) return;

  // A text of one colour is painted white and tinted, so that a change of colour costs nothing.
  const bool outlined = outline.a > 0;
  const bool tinted = !outlined && !gradient;
  // Alpha stays out of this colour and goes into the shade, so fading needs no new picture.
  const Color top = tinted ? kWhite : GetColor().WithAlpha(1);
  const float shrunk = size / request.fontSize;
  // The cap keeps size times scale within 400: a text of 100 is painted at 4 at most.
  const TextPaint paint{
      .scale = std::min(PaintScale(list), kLargestPixelSize / size),
      .top = Pixel::From(top),
      .bottom = Pixel::From(gradient.value_or(top)),
      .outline = Pixel::From(outlined && LiesOnGrey(GetNode()) ? kGreyOutline : outline),
      .outlineWidth = OutlineWidth(size),
      .embolden = embolden ? *embolden * shrunk : (outlined && !block->dense) * kEmboldenShare * size,
      .drop = outlineDrop ? *outlineDrop * shrunk : kDropShare * size};
  if (paint != picturePaint || picture.page.expired()) {
    picture = TextPicture::For(*block, paint);
    picturePaint = paint;
  }
  const Vec2 corner = list.Snapped({area.min.x, area.max.y});
  list.Add(*picture.page.lock(), {corner + picture.area.min, corner + picture.area.max}, picture.coordinates,
           list.Shade(tinted ? GetColor() : kWhite.WithAlpha(Alpha())));
}

void Label::Bind(Binder& bind) {
  Graphic::Bind(bind);
  bind.Property<std::string>("text", [this](const std::string& text) {
    // A lone # is shown as it is, and so is a key while there is no localizer.
    if (text.size() > 1 && text[0] == '#' && *localizer) {
      (*localizer)(*this, std::string_view(text).substr(1));
    } else {
      SetText(text);
    }
  });
  bind.Property("font", &Label::SetFont).Property("fontSize", &Label::SetFontSize);
  bind.Property("align", &Label::SetAlign).Field("verticalAlign", verticalAlign);
  bind.Field("weight", request.weight).Field("minFontSize", request.minFontSize);
  bind.Field("letterSpacing", request.letterSpacing).Field("lineSpacing", request.lineSpacing);
  bind.Field("wrap", request.wrap).Field("shrink", shrink);
  bind.Field("fitWidth", fitWidth).Field("fitHeight", fitHeight).Field("maxWidth", maxWidth);
  bind.Field("outline", outline).Property<Color>("gradient", [this](Color value) { gradient = value; });
  bind.Property<float>("outlineWidth", [this](float value) { outlineWidth = value; });
  bind.Property<float>("outlineDrop", [this](float value) { outlineDrop = value; });
  bind.Property<float>("embolden", [this](float value) { embolden = value; });
}

void Label::OnBuilt() {
  // Fields such as `weight` and `wrap` are bound past the setters, so a block made while binding
  // may be out of date.
  block.reset();
  SizeNode();
}

}  // namespace torvane
