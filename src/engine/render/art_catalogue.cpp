#include "engine/render/art_catalogue.h"

#include "engine/app.h"
#include "engine/core/app_local.h"
#include "engine/core/error.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/parse_value.h"
#include "engine/render/texture.h"

namespace torvane {
namespace {

using Line = std::vector<std::string_view>;

AppLocal<ArtCatalogue> current{[] { return ArtCatalogue(AssetPath("art")); }};

/// page FILE WIDTH HEIGHT
std::shared_ptr<Texture> ReadPage(const Line& line, const std::string& folder) {
  auto page = std::make_shared<Texture>();
  page->width = Parsed<int>(line[2]);
  page->height = Parsed<int>(line[3]);
  page->load = [path = folder + "/" + std::string(line[1]), width = page->width, height = page->height] {
    try {
      Bitmap bitmap = Bitmap::Decode(ReadFile(path), std::max(width, height));
      if (bitmap.width != width || bitmap.height != height) throw Error("its size is not that of its index");
      return std::make_shared<Bitmap>(std::move(bitmap));
    } catch (const Error& error) {
      throw Error("{}: {}", path, error.what());
    }
  };
  return page;
}

/// sprite NAME, then its box on the page, size, ink, pivot and slice.
Sprite ReadSprite(const Line& line, const std::shared_ptr<Texture>& page) {
  const auto whole = [&](int i) { return Parsed<int>(line[i]); };
  const auto real = [&](int i) { return Parsed<float>(line[i]); };
  const auto point = [&](int i) { return Vec2(real(i), real(i + 1)); };
  return Sprite(std::make_shared<SpriteData>(
      SpriteData{.name = std::string(line[1]),
                 .size = point(6),
                 .ink = {point(8), point(10)},
                 .pivot = point(12),
                 .slice = {real(14), real(15), real(16), real(17)},
                 .texture = page,
                 .coordinates = page->Coordinates({whole(2), whole(3), whole(4), whole(5)})}));
}

}  // namespace

ArtCatalogue::ArtCatalogue(std::string artFolder) : folder(std::move(artFolder)) {
  for (const std::string& path : ListFiles(folder, ".atlas")) ReadIndex(path);
}

const ArtCatalogue& ArtCatalogue::Current() {
  return *current;
}

Sprite ArtCatalogue::Find(std::string_view name) const {
  const auto found = sprites.find(name);
  return found == sprites.end() ? Sprite() : found->second;
}

void ArtCatalogue::ReadIndex(const std::string& path) {
  const std::string text = ReadFile(path);
  std::shared_ptr<Texture> page;
  int number = 0;
  for (const std::string_view row : Split(text, '\n')) {
    ++number;
    const Line line = Words(row);
    try {
      if (line.size() == 4 && line[0] == "page") {
        page = ReadPage(line, folder);
      } else if (line.size() == 18 && line[0] == "sprite" && page) {
        if (sprites.emplace(line[1], ReadSprite(line, page)).second) continue;
        clashes.emplace_back(line[1]);
        LogWarning("{}:{}: another folder of art has a sprite named {}", path, number, line[1]);
      } else if (!line.empty()) {
        throw Error("neither a page nor a sprite");
      }
    } catch (const Error& error) {
      throw Error("{}:{}: {}", path, number, error.what());
    }
  }
}

}  // namespace torvane
