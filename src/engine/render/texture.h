#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace torvane {

/// Pixels from the top left.
struct PixelBox {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

/// Premultiplied.
struct Pixel {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;

  static Pixel From(Color color) {
    const float alpha = Clamp01(color.a) * 255;
    const auto channel = [alpha](float value) {
      return static_cast<std::uint8_t>(Clamp01(value) * alpha + 0.5f);
    };
    return {channel(color.r), channel(color.g), channel(color.b), channel(1)};
  }
  bool operator==(const Pixel&) const = default;
};

/// Gives large pictures their memory in the system's largest pages where it allows that: taking in fresh
/// memory a small page at a time is much of the time that unpacking a picture takes.
void* AllocatePixels(std::size_t bytes);
void FreePixels(void* memory, std::size_t bytes);

template <class T>
struct PixelAllocator {
  using value_type = T;

  PixelAllocator() = default;
  template <class U>
  PixelAllocator(const PixelAllocator<U>&) {}

  T* allocate(std::size_t count) { return static_cast<T*>(AllocatePixels(count * sizeof(T))); }
  void deallocate(T* memory, std::size_t count) { FreePixels(memory, count * sizeof(T)); }
  bool operator==(const PixelAllocator&) const = default;
};

struct Bitmap {
  Bitmap() = default;
  Bitmap(int width, int height, Pixel fill = {})
      : width(width), height(height), pixels(width * height, fill) {}

  /// Takes the channels of a PNG or JPEG as they are. Throws for anything else, and, before any memory is
  /// spent on it, for a picture with a side above `maxSide`.
  static Bitmap Decode(std::string_view bytes, int maxSide);
  void SavePng(const std::string& path) const;

  Pixel& At(int x, int y) { return pixels[y * width + x]; }
  const Pixel& At(int x, int y) const { return pixels[y * width + x]; }

  int width = 0;
  int height = 0;
  std::vector<Pixel, PixelAllocator<Pixel>> pixels;
};

/// Pixels that quads are drawn from. Only the Renderer turns them into anything on a graphics device.
struct Texture : std::enable_shared_from_this<Texture> {
  /// Patches are also drawn from this many halvings of their pixels, and lie on a grid that allows for it.
  static constexpr int kSmallerLevels = 2;
  static constexpr int kPatchGrid = 1 << kSmallerLevels;

  /// A picture that is made when its texture is next drawn, and again after the Renderer has let go of it.
  struct Patch {
    PixelBox box;
    std::function<Bitmap()> load;
    /// What `load` gave ahead of time, and its halvings, until the Renderer takes them.
    std::optional<std::vector<Bitmap>> loaded;
  };

  /// `bottom` and `top` swap places, because y is up wherever quads are described.
  Rect Coordinates(PixelBox box) const {
    const Vec2 size(width, height);
    return {Vec2(box.x, box.y + box.height) / size, Vec2(box.x + box.width, box.y) / size};
  }

  int width = 0;
  int height = 0;
  /// Only ever added to.
  std::vector<Patch> patches;
  /// The pixels of a texture without patches, and what was painted on them since the Renderer last looked.
  /// Painting fills only boxes that nothing was drawn from before, each with a clear border, so that it
  /// changes no picture already shown.
  Bitmap canvas;
  std::vector<PixelBox> painted;
};

}  // namespace torvane
