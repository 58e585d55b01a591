#include "engine/render/sprite.h"

#include "engine/core/error.h"
#include "engine/render/art_catalogue.h"
#include "engine/render/texture.h"

namespace torvane {
namespace {

constexpr size_t kMostDownloadedBytes = 8 << 20;
constexpr int kLongestDownloadedSide = 2048;

struct GreySource {
  std::shared_ptr<Texture> page;
  std::shared_ptr<const Bitmap> pixels;
} greySource;

Sprite WholeBitmap(std::string name, Bitmap bitmap) {
  auto texture = std::make_shared<Texture>();
  texture->width = bitmap.width;
  texture->height = bitmap.height;
  texture->load = [kept = std::make_shared<const Bitmap>(std::move(bitmap))] { return kept; };
  const Vec2 size(texture->width, texture->height);
  return Sprite(std::make_shared<SpriteData>(
      SpriteData{std::move(name), size, {Vec2(0), size}, size * 0.5f, {}, texture, {{0, 1}, {1, 0}}}));
}

Bitmap GreyCopy(const Bitmap& source, PixelBox box) {
  Bitmap copy(box.width, box.height);
  for (int y = 0; y < box.height; ++y) {
    for (int x = 0; x < box.width; ++x) {
      const Pixel pixel = source.At(box.x + x, box.y + y);
      const auto light = static_cast<std::uint8_t>((77 * pixel.r + 150 * pixel.g + 29 * pixel.b) >> 8);
      copy.At(x, y) = {light, light, light, pixel.a};
    }
  }
  return copy;
}

}  // namespace

Sprite Sprite::Named(std::string_view name) {
  Sprite sprite = Find(name);
  if (!sprite) throw Error("unknown sprite \"{}\"", name);
  return sprite;
}

Sprite Sprite::Find(std::string_view name) {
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
    const auto pixelAt = [this](float u, float v) {
      return glm::ivec2(Vec2(u * data->texture->width, v * data->texture->height) + 0.5f);
    };
    const glm::ivec2 from = pixelAt(data->coordinates.min.x, data->coordinates.max.y);
    const glm::ivec2 to = pixelAt(data->coordinates.max.x, data->coordinates.min.y);
    const PixelBox box{from.x, from.y, to.x - from.x, to.y - from.y};

    auto grey = std::make_shared<SpriteData>(*data);
    grey->coordinates = {{0, 1}, {1, 0}};
    grey->texture = std::make_shared<Texture>();
    grey->texture->width = box.width;
    grey->texture->height = box.height;
    grey->texture->load = [page = data->texture, box] {
      if (greySource.page != page) greySource = {page, page->load()};
      return std::make_shared<Bitmap>(GreyCopy(*greySource.pixels, box));
    };
    data->grey = std::move(grey);
  }
  return *data->grey;
}

void Sprite::ReleaseGreySource() {
  greySource = {};
}

void ParseValue(std::string_view text, Sprite& value) {
  value = text.empty() ? Sprite() : Sprite::Named(text);
}

}  // namespace torvane
