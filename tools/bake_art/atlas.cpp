#include <zstd.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <span>

#include "engine/core/error.h"
#include "engine/core/files.h"
#include "engine/render/opaque_area.h"
#include "piece.h"

namespace torvane {
namespace {

/// Clear pixels kept around the ink, so that a turned sprite has a smooth edge.
constexpr int kFringe = 2;
/// Unpacks as fast as any other level, and packs in a moment.
constexpr int kCompression = 6;

/// The part of a piece's surface that holds ink.
struct Cut {
  const Piece* piece;
  int left, top, width, height;
};

const std::uint32_t* Row(const Piece& piece, int y) {
  cairo_surface_t* surface = piece.surface.get();
  return reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface) +
                                                y * cairo_image_surface_get_stride(surface));
}

glm::ivec2 PixelSize(const Piece& piece) {
  return {cairo_image_surface_get_width(piece.surface.get()),
          cairo_image_surface_get_height(piece.surface.get())};
}

Cut Trimmed(const Piece& piece) {
  cairo_surface_flush(piece.surface.get());
  const glm::ivec2 size = PixelSize(piece);
  int left = size.x, top = size.y, right = 0, bottom = 0;
  for (int y = 0; y < size.y; ++y) {
    const std::uint32_t* row = Row(piece, y);
    for (int x = 0; x < size.x; ++x) {
      if (row[x] >> 24 == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x + 1);
      top = std::min(top, y);
      bottom = y + 1;
    }
  }
  // A group that only holds other parts is still a joint of its rig.
  if (right == 0) return {&piece, 0, 0, 1, 1};
  // Even corners keep the picture on the pixel grid when it is drawn at half its baked size.
  left = std::max(0, left - kFringe) & ~1;
  top = std::max(0, top - kFringe) & ~1;
  const Cut cut{&piece, left, top, std::min(size.x, right + kFringe) - left,
                std::min(size.y, bottom + kFringe) - top};
  if (std::max(cut.width, cut.height) > kLongestSide)
    throw Error("{}: larger than {} pixels; lower data-scale", piece.where, kLongestSide);
  return cut;
}

/// Red, green, blue and alpha, row by row. The colours stay premultiplied, as the renderer wants them.
std::string Bytes(const Cut& cut) {
  std::string bytes;
  for (int y = cut.top; y < cut.top + cut.height; ++y) {
    for (const std::uint32_t pixel : std::span(Row(*cut.piece, y) + cut.left, cut.width)) {
      for (const int shift : {16, 8, 0, 24}) bytes += static_cast<char>(pixel >> shift);
    }
  }
  return bytes;
}

std::string Compressed(const std::string& bytes) {
  std::string packed(ZSTD_compressBound(bytes.size()), '\0');
  const size_t length = ZSTD_compress(packed.data(), packed.size(), bytes.data(), bytes.size(), kCompression);
  if (ZSTD_isError(length)) throw Error("{}", ZSTD_getErrorName(length));
  packed.resize(length);
  return packed;
}

/// Whether nothing shows through anywhere in the piece's frame.
bool IsOpaque(const Piece& piece) {
  const glm::ivec2 size = PixelSize(piece);
  for (int y = 0; y < size.y; ++y) {
    const auto isSolid = [](std::uint32_t pixel) { return pixel >> 24 == 0xFF; };
    if (!std::ranges::all_of(std::span(Row(piece, y), size.x), isSolid)) return false;
  }
  return true;
}

/// In the index lengths are reference pixels from the frame's bottom left, as the game counts them.
std::string IndexLine(const Cut& cut, size_t offset, size_t length) {
  const Piece& piece = *cut.piece;
  const Vec2 pixel = piece.covers.Size() / Vec2(PixelSize(piece));
  const Vec2 corner = piece.covers.min + Vec2(cut.left, cut.top) * pixel;
  const Vec2 end = corner + Vec2(cut.width, cut.height) * pixel;
  const Vec2 pivot = piece.pivot.value_or(piece.frame * 0.5f);
  const auto slice = piece.slice.value_or(std::array<float, 4>{});
  Rect solid = OpaqueArea(cut.width, cut.height,
                          [&](int x, int y) { return Row(piece, cut.top + y)[cut.left + x] >> 24 == 0xFF; });
  if (!solid.Empty()) solid = {corner + solid.min * pixel, corner + solid.max * pixel};
  return fmt::format("sprite {}  {} {} {} {}  {} {}  {} {} {} {}  {} {}  {} {} {} {}  {}  {} {} {} {}\n",
                     piece.name, offset, length, cut.width, cut.height, piece.frame.x, piece.frame.y,
                     corner.x, piece.frame.y - end.y, end.x, piece.frame.y - corner.y, pivot.x,
                     piece.frame.y - pivot.y, slice[0], slice[1], slice[2], slice[3], IsOpaque(piece),
                     solid.min.x, piece.frame.y - solid.max.y, solid.max.x, piece.frame.y - solid.min.y);
}

}  // namespace

void WriteAtlas(const std::string& path, const std::vector<Piece>& pieces) {
  std::map<std::string, std::string> origins;
  std::string index;
  std::string pixels;
  for (const Piece& piece : pieces) {
    if (piece.name.find_first_of(" \t") != std::string::npos) {
      throw Error("{}: a sprite's name may hold no blank", piece.where);
    }
    if (const auto [first, fresh] = origins.emplace(piece.name, piece.where); !fresh) {
      throw Error("{}: the name {} is taken by {}", piece.where, piece.name, first->second);
    }
    const Cut cut = Trimmed(piece);
    const std::string packed = Compressed(Bytes(cut));
    index += IndexLine(cut, pixels.size(), packed.size());
    pixels += packed;
  }
  WriteFile(std::filesystem::path(path).replace_extension("pixels"), pixels);
  WriteFile(path, index);
}

}  // namespace torvane
