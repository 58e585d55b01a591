/*
 * Indexes the sprites listed in the .atlas files of a folder and gives them out by name. The
 * constructor parses each index line into a sprite that carries its own loader, a bound call of
 * Unpack. Pixels are read and decompressed when that loader runs, so a damaged .pixels file shows
 * up then and not while the index is read.
 */
#include "engine/render/art_catalogue.h"

#include <zstd.h>

#include <fstream>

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

Bitmap Unpack(const std::string& path, int offset, int length, glm::ivec2 size) {
  std::string packed(length, '\0');
  Bitmap bitmap(size.x, size.y);
  const size_t bytes = bitmap.pixels.size() * sizeof(Pixel);
  // A zstd error code is a size_t too, so the one comparison catches both a failed unpacking and a
  // picture that does not fill the bitmap exactly.
  if (!std::ifstream(path, std::ios::binary).seekg(offset).read(packed.data(), length) ||
      ZSTD_decompress(bitmap.pixels.data(), bytes, packed.data(), packed.size()) != bytes) {
    throw Error("{}: the picture at byte {} is missing or damaged", path, offset);
  }
  return bitmap;
}

/// sprite NAME, then its offset and length in the file of pixels, its pixel size, size, ink, pivot, slice,
/// whether it is opaque, and the area of its frame that is drawn opaque.
Sprite ReadSprite(const Line& line, const std::string& pixelFile) {
  const auto whole = [&](int i) { return Parsed<int>(line[i]); };
  const auto real = [&](int i) { return Parsed<float>(line[i]); };
  // A point takes two words: the last, point(21), reads words 21 and 22, hence the 23 words that
  // ReadIndex demands before it calls this.
  const auto point = [&](int i) { return Vec2(real(i), real(i + 1)); };
  const glm::ivec2 pixels(whole(4), whole(5));
  return Sprite(std::make_shared<SpriteData>(
      SpriteData{.name = std::string(line[1]),
                 .size = point(6),
                 .ink = {point(8), point(10)},
                 .pivot = point(12),
                 .slice = {real(14), real(15), real(16), real(17)},
                 .opaque = Parsed<bool>(line[18]),
                 .opaqueArea = {point(19), point(21)},
                 .pixels = pixels,
                 .load = std::bind(Unpack, pixelFile, whole(2), whole(3), pixels)}));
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
  const std::string pixelFile = fmt::format("{}/{}.pixels", folder, FileStem(path));
  int number = 0;
  // Rows and words are views into `text`, which must outlive the loop. Blank rows count towards
  // the number too.
  for (const std::string_view row : Split(text, '\n')) {
    ++number;
    const Line line = Words(row);
    try {
      if (line.size() == 23 && line[0] == "sprite") {
        // The row is parsed before the name is looked up, so a broken duplicate still throws. A
        // sound one leaves the first sprite in place, and a name met three times is listed twice
        // among the clashes.
        if (sprites.emplace(line[1], ReadSprite(line, pixelFile)).second) continue;
        clashes.emplace_back(line[1]);
        LogWarning("{}:{}: another folder of art has a sprite named {}", path, number, line[1]);
      } else if (!line.empty()) {
        throw Error("not a sprite");
      }
    } catch (const Error& error) {
      throw Error("{}:{}: {}", path, number, error.what());
    }
  }
}

}  // namespace torvane
