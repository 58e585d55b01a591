/*
 * Paints laid-out texts into shared pages of pixels and tells callers where each one lies. A
 * request first looks for a picture with the same block serial and paint. Failing that, the glyph
 * masks are gathered as stamps, a box around them is reserved on the newest page, and they are
 * painted there, outlines before letters. The atlas owns the pages and pictures refer to them
 * weakly, so dropping a page also forgets its pictures and the next request paints them again.
 */
#include "engine/render/text_picture.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <map>

#include "engine/render/draw_list.h"
#include "engine/render/glyph_mask.h"
#include "engine/render/text_block.h"
#include "engine/time/frame_time.h"

namespace torvane {
namespace {

constexpr int kPageSide = 1024;
constexpr int kLongestSide = 4096;
// Room for two pages of the usual size: a third pushes out the oldest. A single larger page is
// still added, once all others have gone.
constexpr int kMostPixels = 2 * kPageSide * kPageSide;
constexpr int kShelfStep = 8;
/// An older page that no drawn text has used for this long is let go of.
constexpr std::int64_t kLongestUnusedFrames = 60;

// `x` and `y` are the mask's top left corner, in pixels from the block's top left, y down.
struct Stamp {
  std::shared_ptr<const GlyphMask> mask;
  int x;
  int y;
  /// The row on which its line stands.
  int baseline;
};

enum class Coat { Outline, LowerOutline, Letters };

void AddStamps(const TextBlock& block, const TextPaint& paint, Coat coat, std::vector<Stamp>& stamps) {
  const float scale = paint.scale;
  const float drop = coat == Coat::LowerOutline ? paint.drop : 0;
  const float fontSize = block.fontSize * scale;
  for (const TextBlock::Glyph& glyph : block.glyphs) {
    // Rounding down keeps the remainder positive left of the origin too: -0.25 becomes pixel -1
    // and a remainder of 0.75, which picks the phase.
    const float x = std::floor(glyph.place.x * fontSize);
    const int phase = static_cast<int>((glyph.place.x * fontSize - x) * GlyphMask::kPhases);
    const float stroke = coat != Coat::Letters ? paint.outlineWidth : glyph.dense ? 0 : paint.embolden;
    auto mask = GlyphMask::For(glyph, fontSize, stroke * scale, phase);
    // Glyphs without ink leave no stamp, so a text of nothing else ends up with none at all.
    if (mask->cover.empty()) continue;
    const int y = static_cast<int>(std::round(glyph.place.y * fontSize) + std::round(drop * scale));
    // Copied first, because `mask` is moved away before the corner is worked out.
    const PixelBox box = mask->box;
    stamps.push_back({std::move(mask), static_cast<int>(x) + box.x, y + box.y,
                      static_cast<int>(std::round(glyph.baseline * fontSize))});
  }
}

/// With a clear pixel all round, which keeps neighbours on the page apart.
PixelBox BoxAround(const std::vector<Stamp>& stamps) {
  if (stamps.empty()) return {0, 0, 1, 1};
  Rect all{Vec2(stamps[0].x, stamps[0].y), Vec2(stamps[0].x, stamps[0].y)};
  for (const auto& [mask, x, y, baseline] : stamps) {
    all = all.Union({Vec2(x, y), Vec2(x + mask->box.width, y + mask->box.height)});
  }
  const glm::ivec2 corner(all.min), size(all.Size());
  // Stamps from 10 to 30 give a start of 9 and a width of 22. What exceeds the longest side is cut
  // off by Paint.
  return {corner.x - 1, corner.y - 1, std::min(size.x + 2, kLongestSide), std::min(size.y + 2, kLongestSide)};
}

Pixel Mix(Pixel from, Pixel to, int share) {
  const auto mix = [share](int a, int b) {
    return static_cast<std::uint8_t>((a * (255 - share) + b * share + 127) / 255);
  };
  return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

/// `shift` leads from the text's pixels to the canvas, and nothing is painted outside `box`.
template <class ColorOfRow>
void Paint(Bitmap& canvas, PixelBox box, glm::ivec2 shift, const Stamp& stamp, ColorOfRow colorOfRow) {
  const GlyphMask& mask = *stamp.mask;
  const glm::ivec2 corner = glm::ivec2(stamp.x, stamp.y) + shift;
  // Only the right and bottom need clipping, since the box starts a pixel before the first stamp.
  const int width = std::min(mask.box.width, box.x + box.width - corner.x);
  const int height = std::min(mask.box.height, box.y + box.height - corner.y);
  for (int y = 0; y < height; ++y) {
    const Pixel color = colorOfRow(stamp.y + y - stamp.baseline);
    const std::uint8_t* cover = &mask.cover[y * mask.box.width];
    for (int x = 0; x < width; ++x) {
      if (cover[x] == 0) continue;
      Pixel& pixel = canvas.At(corner.x + x, corner.y + y);
      // Colours replace what they cover instead of adding to it, so a translucent outline does not
      // thicken where full strokes overlap.
      pixel = cover[x] == 255 ? color : Mix(pixel, color, cover[x]);
    }
  }
}

class TextAtlas {
 public:
  TextPicture PictureOf(const TextBlock& block, const TextPaint& paint) {
    for (auto [entry, end] = pictures.equal_range(block.serial); entry != end; ++entry) {
      if (entry->second.paint == paint) return entry->second.picture;
    }
    TextPicture picture = Draw(block, paint);
    pictures.insert({block.serial, {paint, picture}});
    return picture;
  }

  // The newest page is passed over, because Reserve still fills it. After a drop the index stays,
  // as the next page has moved into its place.
  void LetGoOfUnused(const DrawList& list) {
    const std::int64_t now = FrameNumber();
    for (size_t older = 0; older + 1 < pages.size();) {
      Page& page = pages[older];
      if (std::ranges::any_of(list.Batches(),
                              [&](const auto& batch) { return batch.texture == page.texture; }))
        page.listedFrame = now;
      if (now - page.listedFrame > kLongestUnusedFrames) {
        Drop(pages.begin() + static_cast<std::ptrdiff_t>(older));
      } else {
        ++older;
      }
    }
  }

 private:
  struct Shelf {
    int y, height, used;
  };

  struct Entry {
    TextPaint paint;
    TextPicture picture;
  };

  struct Page {
    std::shared_ptr<Texture> texture;
    /// When a drawn text last used it.
    std::int64_t listedFrame;
  };

  TextPicture Draw(const TextBlock& block, const TextPaint& paint) {
    std::vector<Stamp> stamps;
    if (paint.outline.a > 0) {
      AddStamps(block, paint, Coat::Outline, stamps);
      if (paint.drop != 0) AddStamps(block, paint, Coat::LowerOutline, stamps);
    }
    // Stamps before this index take the outline's colour, the rest the letters' gradient.
    const size_t outlineCount = stamps.size();
    AddStamps(block, paint, Coat::Letters, stamps);

    const PixelBox ink = BoxAround(stamps);
    const PixelBox box = Reserve(ink.width, ink.height);
    // Taken only after Reserve, which may have added a page.
    Texture& page = *pages.back().texture;
    const float capHeight = TextBlock::kCapHeight * block.fontSize * paint.scale;
    for (size_t i = 0; i < stamps.size(); ++i) {
      Paint(page.canvas, box, {box.x - ink.x, box.y - ink.y}, stamps[i], [&](int belowBaseline) {
        if (i < outlineCount) return paint.outline;
        // Runs from `top` at cap height to `bottom` at the baseline and stays there below it. With
        // capitals 40 pixels high, 30 rows above the baseline gives 0.25, a share of 63.
        return Mix(paint.top, paint.bottom, static_cast<int>(255 * Clamp01(1 + belowBaseline / capHeight)));
      });
    }
    page.painted.push_back(box);
    // Turns y up: rows 5 to 25 at a scale of 2 become -12.5 to -2.5.
    const Rect area{Vec2(ink.x, -ink.y - ink.height) / paint.scale,
                    Vec2(ink.x + ink.width, -ink.y) / paint.scale};
    return {pages.back().texture, page.Coordinates(box), area};
  }

  /// On the newest page.
  PixelBox Reserve(int width, int height) {
    // Heights of 33 to 40 all become 40, so texts of nearly one size can share a shelf.
    const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : shelves) {
      if (shelf.height != shelfHeight || shelf.used + width > pages.back().texture->width) continue;
      shelf.used += width;
      return {shelf.used - width, shelf.y, width, height};
    }
    int y = shelves.empty() ? 0 : shelves.back().y + shelves.back().height;
    if (pages.empty() || y + shelfHeight > pages.back().texture->height ||
        width > pages.back().texture->width) {
      AddPage(std::max(kPageSide, width), std::max(kPageSide, shelfHeight));
      y = 0;
    }
    shelves.push_back({y, shelfHeight, width});
    return {0, y, width, height};
  }

  void AddPage(int width, int height) {
    // Counted before the page exists, so that older ones make room first.
    pixelCount += width * height;
    while (!pages.empty() && pixelCount > kMostPixels) Drop(pages.begin());
    Texture& page = *pages.emplace_back(std::make_shared<Texture>(), FrameNumber()).texture;
    page.width = width;
    page.height = height;
    page.canvas = Bitmap(width, height);
    // Shelves describe the newest page only.
    shelves.clear();
  }

  /// Its texts are painted again if they are still wanted.
  void Drop(std::deque<Page>::iterator page) {
    pixelCount -= page->texture->width * page->texture->height;
    // Otherwise PictureOf would go on returning pictures whose page is gone.
    std::erase_if(pictures,
                  [&](const auto& entry) { return entry.second.picture.page.lock() == page->texture; });
    pages.erase(page);
  }

  std::deque<Page> pages;
  std::vector<Shelf> shelves;
  std::multimap<int, Entry> pictures;
  int pixelCount = 0;
};

TextAtlas& Atlas() {
  static TextAtlas atlas;
  return atlas;
}

}  // namespace

TextPicture TextPicture::For(const TextBlock& block, const TextPaint& paint) {
  return Atlas().PictureOf(block, paint);
}

void TextPicture::LetGoOfUnused(const DrawList& list) {
  Atlas().LetGoOfUnused(list);
}

}  // namespace torvane
