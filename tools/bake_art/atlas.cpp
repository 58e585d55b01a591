#include <png.h>

#include <cstdint>
#include <filesystem>
#include <map>

#include "engine/core/error.h"
#include "engine/core/files.h"
#include "piece.h"

namespace torvane {
namespace {

/// Clear pixels kept around the ink, so that a turned sprite has a smooth edge.
constexpr int kFringe = 2;
/// A piece that large is a backdrop, which should not keep others in memory nor be kept by them.
constexpr int kOwnPageArea = kPageSize * kPageSize / 4;

/// The part of a piece's surface that holds ink, and where it goes.
struct Cut {
  const Piece* piece;
  int left, top, width, height;
  int x = 0;
  int y = 0;

  int SlotWidth() const { return Slot(width); }
  int SlotHeight() const { return Slot(height); }
  static int Slot(int length) {
    return std::min(kPageSize, (length + 3 * kPadding - 1) / kPadding * kPadding);
  }
};

struct Page {
  struct Shelf {
    int y, height, used;
  };

  bool Place(Cut cut) {
    auto shelf = std::ranges::find_if(shelves, [&](const Shelf& s) {
      return s.height >= cut.SlotHeight() && s.used + cut.SlotWidth() <= kPageSize;
    });
    if (shelf == shelves.end()) {
      if (height + cut.SlotHeight() > kPageSize) return false;
      shelf = shelves.insert(shelf, {height, cut.SlotHeight(), 0});
      height += cut.SlotHeight();
    }
    cut.x = shelf->used;
    cut.y = shelf->y;
    shelf->used += cut.SlotWidth();
    width = std::max(width, shelf->used);
    cuts.push_back(cut);
    return true;
  }

  std::vector<Shelf> shelves;
  std::vector<Cut> cuts;
  int width = 0;
  int height = 0;
  bool shared = true;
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
  if (std::max(cut.width, cut.height) > kPageSize - kPadding) {
    throw Error("{}: too large for a page of {} pixels; lower data-scale", piece.where, kPageSize);
  }
  return cut;
}

std::vector<Page> Pack(std::vector<Cut> cuts) {
  std::ranges::stable_sort(cuts, std::greater{}, &Cut::height);
  std::vector<Page> pages;
  for (const Cut& cut : cuts) {
    const bool shared = cut.width * cut.height < kOwnPageArea;
    if (shared && std::ranges::any_of(pages, [&](Page& page) { return page.shared && page.Place(cut); }))
      continue;
    pages.push_back({.shared = shared});
    pages.back().Place(cut);
  }
  return pages;
}

/// The colours stay premultiplied, as the renderer wants them. Padding repeats each cut's edge.
void WritePage(const std::string& path, const Page& page) {
  std::vector<std::uint32_t> pixels(page.width * page.height);
  for (const Cut& cut : page.cuts) {
    for (int y = 0; y < cut.SlotHeight(); ++y) {
      const std::uint32_t* from = Row(*cut.piece, cut.top + std::clamp(y - kPadding, 0, cut.height - 1));
      std::uint32_t* to = &pixels[(cut.y + y) * page.width + cut.x];
      for (int x = 0; x < cut.SlotWidth(); ++x)
        to[x] = from[cut.left + std::clamp(x - kPadding, 0, cut.width - 1)];
    }
  }
  png_image image{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(page.width),
                  .height = static_cast<png_uint_32>(page.height),
                  .format = PNG_FORMAT_BGRA,
                  .flags = PNG_IMAGE_FLAG_FAST};
  if (!png_image_write_to_file(&image, path.c_str(), 0, pixels.data(), 0, nullptr)) {
    throw Error("{}: {}", path, image.message);
  }
}

/// In the index lengths are reference pixels from the frame's bottom left, as the game counts them.
std::string IndexLine(const Cut& cut) {
  const Piece& piece = *cut.piece;
  const Vec2 pixel = piece.covers.Size() / Vec2(PixelSize(piece));
  const Vec2 corner = piece.covers.min + Vec2(cut.left, cut.top) * pixel;
  const Vec2 end = corner + Vec2(cut.width, cut.height) * pixel;
  const Vec2 pivot = piece.pivot.value_or(piece.frame * 0.5f);
  const auto slice = piece.slice.value_or(std::array<float, 4>{});
  return fmt::format("sprite {}  {} {} {} {}  {} {}  {} {} {} {}  {} {}  {} {} {} {}\n", piece.name,
                     cut.x + kPadding, cut.y + kPadding, cut.width, cut.height, piece.frame.x, piece.frame.y,
                     corner.x, piece.frame.y - end.y, end.x, piece.frame.y - corner.y, pivot.x,
                     piece.frame.y - pivot.y, slice[0], slice[1], slice[2], slice[3]);
}

}  // namespace

void WriteAtlas(const std::string& path, const std::vector<Piece>& pieces) {
  std::map<std::string, std::string> origins;
  std::vector<Cut> cuts;
  for (const Piece& piece : pieces) {
    if (piece.name.find_first_of(" \t") != std::string::npos) {
      throw Error("{}: a sprite's name may hold no blank", piece.where);
    }
    if (const auto [first, fresh] = origins.emplace(piece.name, piece.where); !fresh) {
      throw Error("{}: the name {} is taken by {}", piece.where, piece.name, first->second);
    }
    cuts.push_back(Trimmed(piece));
  }

  const auto pagePath = [&](int number) {
    return std::filesystem::absolute(path).replace_extension(fmt::format("{}.png", number));
  };
  std::filesystem::create_directories(pagePath(0).parent_path());
  std::string index;
  int number = 0;
  for (const Page& page : Pack(std::move(cuts))) {
    const auto file = pagePath(number++);
    WritePage(file, page);
    index += fmt::format("page {} {} {}\n", file.filename().string(), page.width, page.height);
    for (const Cut& cut : page.cuts) index += IndexLine(cut);
  }
  while (std::filesystem::remove(pagePath(number))) ++number;
  WriteFile(path, index);
}

}  // namespace torvane
