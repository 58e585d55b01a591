/*
 * Decodes PNG and JPEG bytes into RGBA bitmaps, encodes bitmaps again, and allocates memory for
 * pixels. Decode checks the size that the header announces before it opens the image library, so
 * an oversized picture is refused before it is unpacked. ConvertPicture goes through Decode and
 * then encodes into a buffer in memory.
 */
#include <SDL_image.h>
#include <sys/mman.h>

#include <cstdlib>
#include <new>
#include <optional>

#include "engine/core/error.h"
#include "engine/core/late_library.h"
#include "engine/render/picture_file.h"
#include "engine/render/texture.h"

namespace torvane {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// No picture of the game's own is decoded or encoded through it, only downloaded ones and pictures saved.
LateLibrary images("libSDL2_image-2.0.so.0", LateLibrary::ahead);
TORVANE_LATE_FUNCTION(images, IMG_Load_RW);
TORVANE_LATE_FUNCTION(images, IMG_SavePNG);
TORVANE_LATE_FUNCTION(images, IMG_SavePNG_RW);
TORVANE_LATE_FUNCTION(images, IMG_SaveJPG_RW);

/// 0 beyond the end.
std::uint32_t BigEndian(std::string_view bytes, size_t at, size_t count) {
  if (at + count > bytes.size()) return 0;
  std::uint32_t value = 0;
  // Without the cast, a signed char such as 0xFF would widen to all ones and overwrite the bytes
  // before it.
  for (const char byte : bytes.substr(at, count)) value = value << 8 | static_cast<std::uint8_t>(byte);
  return value;
}

/// The longer side that a PNG or JPEG header announces.
std::optional<std::uint32_t> AnnouncedSide(std::string_view bytes) {
  if (bytes.starts_with(std::string_view("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16))) {
    // The 16 bytes matched above end just where the width begins; the height follows it.
    return std::max(BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4));
  }
  if (!bytes.starts_with("\xFF\xD8")) return std::nullopt;
  // Past the end BigEndian gives 0, which ends the loop, so a truncated header announces no side.
  for (size_t at = 2; BigEndian(bytes, at, 1) == 0xFF;) {
    const std::uint32_t marker = BigEndian(bytes, at + 1, 1);
    if (marker >= 0xC0 && marker <= 0xC2)
      return std::max(BigEndian(bytes, at + 5, 2), BigEndian(bytes, at + 7, 2));
    // Only segments that state their length can be stepped over just as the decoder will.
    const bool hasLength = marker == 0xC4 || marker == 0xDB || marker == 0xDD || marker >= 0xE0;
    if (!hasLength) break;
    // A stated length counts its own two bytes but not the marker's: a segment at 2 with length 16
    // puts the next marker at 20. A marker byte of 0xFF is padding, so only one byte is skipped.
    at += marker == 0xFF ? 1 : 2 + BigEndian(bytes, at + 2, 2);
  }
  return std::nullopt;
}

// The surface borrows the bitmap's pixels without copying them, so the bitmap must outlive it.
Surface Wrap(const Bitmap& bitmap) {
  return {SDL_CreateRGBSurfaceWithFormatFrom(
              const_cast<Pixel*>(bitmap.pixels.data()), bitmap.width, bitmap.height, 32,
              bitmap.width * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32),
          SDL_FreeSurface};
}

/// The size of a large page of memory on most machines.
constexpr std::size_t kLargePage = 2 << 20;

}  // namespace

void* AllocatePixels(std::size_t bytes) {
  if (bytes < kLargePage) return ::operator new(bytes);
  // Rounded up to whole large pages, as aligned_alloc wants a multiple of the alignment: 3 MiB
  // becomes 4 MiB.
  const std::size_t whole = (bytes + kLargePage - 1) / kLargePage * kLargePage;
  void* memory = std::aligned_alloc(kLargePage, whole);
  if (!memory) throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
  // Only a hint: without it the pages are simply small.
  madvise(memory, whole, MADV_HUGEPAGE);
#endif
  return memory;
}

void FreePixels(void* memory, std::size_t bytes) {
  // The size picks the matching release, so it must fall on the same side of kLargePage as the one
  // given to AllocatePixels.
  if (bytes < kLargePage) return ::operator delete(memory);
  std::free(memory);
}

Bitmap Bitmap::Decode(std::string_view bytes, int maxSide) {
  const auto side = AnnouncedSide(bytes);
  if (!side) throw Error("not a PNG or JPEG picture");
  // Compared unsigned, since an announced side above the range of int would turn negative and
  // pass.
  if (*side > static_cast<std::uint32_t>(maxSide))
    throw Error("the picture is larger than {} pixels", maxSide);
  if (!images.Open()) throw Error("pictures cannot be decoded: {}", images.Failure());
  Surface surface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1),
                  SDL_FreeSurface);
  if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    // The conversion finishes before reset frees the old surface. If it fails, the null is caught
    // below.
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!surface) throw Error("the picture is damaged: {}", SDL_GetError());
  Bitmap bitmap;
  bitmap.width = surface->w;
  bitmap.height = surface->h;
  const auto* first = static_cast<const Pixel*>(surface->pixels);
  bitmap.pixels.assign(first, first + surface->w * surface->h);
  return bitmap;
}

void Bitmap::SavePng(const std::string& path) const {
  const Surface surface = Wrap(*this);
  if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
    throw Error("cannot write {}: {}", path, SDL_GetError());
  }
}

std::string ConvertPicture(std::string_view bytes, PictureFormat format, int maxSide) {
  constexpr int kJpegQuality = 90;
  // The JPEG decoder fills in whatever is missing without a word.
  if (bytes.starts_with("\xFF\xD8") && bytes.find("\xFF\xD9", bytes.rfind("\xFF\xDA")) == bytes.npos) {
    // The end mark is sought after the last start of a scan, so that of an embedded thumbnail does
    // not count. With no scan at all, the search finds nothing and the picture is refused too.
    throw Error("the picture is cut off");
  }
  const Bitmap bitmap = Bitmap::Decode(bytes, maxSide);
  const Surface surface = Wrap(bitmap);
  // The buffer cannot grow: 100 by 100 pixels get 54096 bytes, and an encoder that needs more
  // fails.
  std::string file(bitmap.pixels.size() * 5 + 4096, '\0');
  const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> out(
      SDL_RWFromMem(file.data(), static_cast<int>(file.size())), SDL_RWclose);
  if (!surface || !out ||
      (format == PictureFormat::Png ? IMG_SavePNG_RW(surface.get(), out.get(), 0)
                                    : IMG_SaveJPG_RW(surface.get(), out.get(), 0, kJpegQuality)) != 0) {
    throw Error("the picture cannot be encoded: {}", SDL_GetError());
  }
  // The encoders were told not to close the stream, so its position still tells how many bytes
  // were written.
  file.resize(SDL_RWtell(out.get()));
  return file;
}

}  // namespace torvane
