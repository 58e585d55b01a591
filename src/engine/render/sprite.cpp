/*
 * Finds sprites by name in the art catalogue, wraps bitmaps already in memory as sprites, and
 * derives grey versions of both. Each sprite carries a `load` function that yields its pixels on
 * request. The grey version is stored in the shared SpriteData, so copies of a Sprite reuse it.
 */
#include "engine/render/sprite.h"

#include "engine/core/error.h"
#include "engine/render/art_catalogue.h"
#include "engine/render/opaque_area.h"
#include "engine/render/texture.h"

namespace torvane {
namespace {

constexpr size_t kMostDownloadedBytes = 8 << 20;
constexpr int kLongestDownloadedSide = 2048;

Sprite WholeBitmap(std::string name, Bitmap bitmap) {
  const Vec2 size(bitmap.width, bitmap.height);
  // In a bitmap 10 pixels high, solid rows 2 up to 6 become heights 4 to 8.
  Rect solid =
      OpaqueArea(bitmap.width, bitmap.height, [&](int x, int y) { return bitmap.At(x, y).a == 255; });
  // Counted from the bottom, as a sprite's lengths are.
  if (!solid.Empty()) solid = {{solid.min.x, size.y - solid.max.y}, {solid.max.x, size.y - solid.min.y}};
  return Sprite(std::make_shared<SpriteData>(
      SpriteData{.name = std::move(name),
                 .size = size,
                 .ink = {Vec2(0), size},
                 .pivot = size * 0.5f,
                 .opaqueArea = solid,
                 .pixels = glm::ivec2(size),
                 .load = [kept = std::make_shared<const Bitmap>(std::move(bitmap))] { return *kept; }}));
}

Bitmap Greyed(Bitmap bitmap) {
  for (Pixel& pixel : bitmap.pixels) {
    // The weights add up to 256, so white stays 255: 256 * 255 >> 8.
    const auto light = static_cast<std::uint8_t>((77 * pixel.r + 150 * pixel.g + 29 * pixel.b) >> 8);
    pixel = {light, light, light, pixel.a};
  }
  return bitmap;
}

}  // namespace

Sprite Sprite::Named(std::string_view name) {
  Sprite sprite = Find(name);
  if (!sprite) throw Error("unknown sprite \"{}\"", name);
  return sprite;
}

Sprite Sprite::Find(std::string_view name) {
  // The built-in white is tried first, so it hides catalogue art of the same name.
  return name == White().Name() ? White() : ArtCatalogue::Current().Find(name);
}

const Sprite& Sprite::White() {
  static const Sprite white = WholeBitmap("white", Bitmap(4, 4, Pixel::From(kWhite)));
  return white;
}

Sprite Sprite::FromBytes(std::string_view bytes) {
  if (bytes.size() > kMostDownloadedBytes)
    throw Error("the picture is larger than {} bytes", kMostDownloadedBytes);
  Bitmap bitmap = Bitmap::Decode(bytes, kLongestDownloadedSide);
  for (Pixel& pixel : bitmap.pixels) {
    pixel = Pixel::From(Color{1.0f * pixel.r, 1.0f * pixel.g, 1.0f * pixel.b, 1.0f * pixel.a} * (1.0f / 255));
  }
  return WholeBitmap("", std::move(bitmap));
}

const SpriteData& Sprite::GreyData() const {
  if (!data->grey) {
    auto grey = std::make_shared<SpriteData>(*data);
    // The copy must not inherit a place, or PlaceOf would return the coloured picture's pixels
    // while that texture lives.
    grey->place = {};
    grey->load = [load = data->load] { return Greyed(load()); };
    data->grey = std::move(grey);
  }
  return *data->grey;
}

void ParseValue(std::string_view text, Sprite& value) {
  // An unknown name throws before the assignment, leaving `value` as it was.
  value = text.empty() ? Sprite() : Sprite::Named(text);
}

}  // namespace torvane
