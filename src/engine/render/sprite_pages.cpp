#include "engine/render/sprite_pages.h"

#include <deque>
#include <optional>

#include "engine/core/app_local.h"
#include "engine/render/texture.h"
#include "engine/time/frame_time.h"

namespace torvane {
namespace {

/// Room for the busiest screen. Sprites that overlap need a batch each if they are spread over two pages.
constexpr int kPageWidth = 2048;
constexpr int kPageHeight = 3072;
/// The first page holds the title, which needs far less; a software driver takes long to make a page.
constexpr int kFirstPageHeight = 1024;
/// A page younger than this stays, or a screen that needs more pages would reload them in every frame.
constexpr int kShortestPageFrames = 30;
/// A sprite that large is a backdrop, which should not keep others in memory nor be kept by them.
constexpr int kOwnTextureArea = 1 << 19;
constexpr int kGrid = Texture::kPatchGrid;
/// One pixel at the smallest level, which keeps neighbours from bleeding in.
constexpr int kPadding = kGrid;

glm::ivec2 PaddedSize(glm::ivec2 pixels) {
  return (pixels + 2 * kPadding + kGrid - 1) / kGrid * kGrid;
}

/// The padding repeats the picture's edge.
Bitmap Padded(const Bitmap& picture) {
  const glm::ivec2 size = PaddedSize({picture.width, picture.height});
  Bitmap padded(size.x, size.y);
  for (int y = 0; y < size.y; ++y) {
    const Pixel* from = &picture.At(0, std::clamp(y - kPadding, 0, picture.height - 1));
    Pixel* to = std::fill_n(&padded.At(0, y), kPadding, from[0]);
    to = std::copy_n(from, picture.width, to);
    std::fill_n(to, size.x - picture.width - kPadding, from[picture.width - 1]);
  }
  return padded;
}

std::shared_ptr<Texture> MakeTexture(glm::ivec2 size) {
  auto texture = std::make_shared<Texture>();
  texture->width = size.x;
  texture->height = size.y;
  return texture;
}

struct Page {
  explicit Page(int height) : height(height) {}

  /// The place nearest to the top that is free, if any.
  std::optional<glm::ivec2> Reserve(glm::ivec2 size) {
    const int columns = size.x / kGrid;
    glm::ivec2 best(0, height);
    for (auto first = filled.begin(); filled.end() - first >= columns; ++first) {
      if (first != filled.begin() && first[-1] == *first) continue;
      const int y = *std::max_element(first, first + columns);
      if (y < best.y) best = {(first - filled.begin()) * kGrid, y};
    }
    if (best.y + size.y > height) return std::nullopt;
    std::fill_n(filled.begin() + best.x / kGrid, columns, best.y + size.y);
    return best;
  }

  int height;
  std::shared_ptr<Texture> texture = MakeTexture({kPageWidth, height});
  /// How far down each column of the grid is taken.
  std::vector<int> filled = std::vector<int>(kPageWidth / kGrid);
  long firstFrame = FrameNumber();
};

AppLocal<std::deque<Page>> pages;

void Put(const SpriteData& sprite, const std::shared_ptr<Texture>& texture, glm::ivec2 corner) {
  const glm::ivec2 size = PaddedSize(sprite.pixels);
  texture->patches.push_back(
      {{corner.x, corner.y, size.x, size.y}, [load = sprite.load] { return Padded(load()); }});
  const PixelBox ink{corner.x + kPadding, corner.y + kPadding, sprite.pixels.x, sprite.pixels.y};
  sprite.place = {texture.get(), texture->Coordinates(ink), texture};
}

void PutOnPage(const SpriteData& sprite) {
  const glm::ivec2 size = PaddedSize(sprite.pixels);
  auto corner = pages->empty() ? std::nullopt : pages->back().Reserve(size);
  if (!corner) corner = pages->emplace_back(pages->empty() ? kFirstPageHeight : kPageHeight).Reserve(size);
  if (!corner) corner = pages->emplace_back(kPageHeight).Reserve(size);
  while (pages->size() > 1 && FrameNumber() - pages->front().firstFrame > kShortestPageFrames)
    pages->pop_front();
  Put(sprite, pages->back().texture, *corner);
}

}  // namespace

const SpritePlace& PlaceOf(const SpriteData& sprite) {
  if (!sprite.place.life.expired()) return sprite.place;
  const glm::ivec2 size = PaddedSize(sprite.pixels);
  if (size.x * size.y >= kOwnTextureArea || std::max(size.x, size.y) > kPageWidth) {
    const auto texture = MakeTexture(size);
    Put(sprite, texture, {0, 0});
    sprite.place.own = texture;
  } else {
    PutOnPage(sprite);
  }
  return sprite.place;
}

}  // namespace torvane
