#include "engine/render/renderer.h"

#include <SDL.h>
#include <SDL_opengl.h>
#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/error.h"
#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/render/draw_list.h"

namespace torvane {
namespace {

/// With the kept frame. Textures that the current frame draws stay even beyond this.
constexpr size_t kMostResidentBytes = 56 << 20;
constexpr int kLeastMappedBytes = 1 << 20;
/// Picks the level that is a little too large rather than the one that is a little too small.
constexpr float kLevelBias = -0.55f;
constexpr SDL_Color kBackground{0x26, 0x12, 0x2A, 0xFF};
/// Texels to a pixel past which the level bias takes the first halving, and each further one past twice that.
const float kFirstHalvingTexels = std::exp2(0.5f - kLevelBias);
/// How near to such a bound a level is left to the driver to pick.
constexpr float kLevelMargin = 0.02f;
/// With the one that asks, unpack the pictures of the first frame.
constexpr size_t kLoadingThreads = 4;

SDL_BlendMode PremultipliedBlend() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                    SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                    SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

SDL_Renderer* CreateRenderer(SDL_Window* window, bool waitsForDisplay) {
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, waitsForDisplay ? SDL_RENDERER_PRESENTVSYNC : 0);
  SDL_RendererInfo info;
  if (renderer && SDL_GetRendererInfo(renderer, &info) == 0 && std::string_view(info.name) == "opengl")
    return renderer;
  const std::string why = SDL_GetError();
  if (renderer) SDL_DestroyRenderer(renderer);
  throw Error("cannot draw with OpenGL: {}", why);
}

template <class Function>
Function* GlFunction(const char* name) {
  return reinterpret_cast<Function*>(SDL_GL_GetProcAddress(name));
}

SDL_Rect Rounded(const Rect& rect) {
  const glm::ivec2 from(rect.min + 0.5f), to(rect.max + 0.5f);
  return {from.x, from.y, to.x - from.x, to.y - from.y};
}

/// The pixels that the rectangle touches, and one more around them for what blurs into it.
SDL_Rect Covering(const Rect& rect) {
  if (rect.Empty()) return {};
  const glm::ivec2 from(std::floor(rect.min.x) - 1, std::floor(rect.min.y) - 1);
  const glm::ivec2 to(std::ceil(rect.max.x) + 1, std::ceil(rect.max.y) + 1);
  return {from.x, from.y, to.x - from.x, to.y - from.y};
}

void Copy(const Bitmap& bitmap, PixelBox box, SDL_Texture* texture) {
  const SDL_Rect rect{box.x, box.y, box.width, box.height};
  SDL_UpdateTexture(texture, &rect, &bitmap.At(box.x, box.y), bitmap.width * sizeof(Pixel));
}

Bitmap Halved(const Bitmap& source) {
  Bitmap half(source.width / 2, source.height / 2);
  for (int y = 0; y < half.height; ++y) {
    const Pixel* upper = &source.At(0, 2 * y);
    const Pixel* lower = upper + source.width;
    for (int x = 0; x < half.width; ++x, upper += 2, lower += 2) {
      const auto mean = [&](std::uint8_t Pixel::*channel) {
        return static_cast<std::uint8_t>(
            (upper[0].*channel + upper[1].*channel + lower[0].*channel + lower[1].*channel + 2) / 4);
      };
      half.At(x, y) = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
    }
  }
  return half;
}

/// How many texels of a texture of that size a step of one pixel across the quad spans, at the most, as a
/// driver may reckon it to pick the level to sample: no fewer than the first, and no more than the second.
/// For an upright quad, as most are, every way of reckoning agrees.
std::pair<float, float> TexelsPerPixel(const Quad& quad, Vec2 size) {
  std::pair<float, float> span{0, 0};
  for (const auto& [a, b, c] : {std::array{0, 1, 2}, std::array{0, 2, 3}}) {
    const Vec2 along = quad[b].position - quad[a].position, across = quad[c].position - quad[a].position;
    const float turn = along.x * across.y - across.x * along.y;
    // Nothing is drawn of a triangle without area.
    if (std::abs(turn) < 1e-6f) continue;
    const Vec2 texelsAlong = (quad[b].coordinates - quad[a].coordinates) * size;
    const Vec2 texelsAcross = (quad[c].coordinates - quad[a].coordinates) * size;
    // Of the texture's coordinates, a step of a pixel to the right, and down.
    for (const Vec2 step : {(texelsAlong * across.y - texelsAcross * along.y) / turn,
                            (texelsAcross * along.x - texelsAlong * across.x) / turn}) {
      span.first = std::max({span.first, std::abs(step.x), std::abs(step.y)});
      span.second = std::max(span.second, std::abs(step.x) + std::abs(step.y));
    }
  }
  return span;
}

/// The picture, then each of its halvings.
std::vector<Bitmap> Levels(Bitmap bitmap) {
  std::vector<Bitmap> levels;
  levels.reserve(Texture::kSmallerLevels + 1);
  levels.push_back(std::move(bitmap));
  while (levels.size() <= Texture::kSmallerLevels) levels.push_back(Halved(levels.back()));
  return levels;
}

/// SDL has no mipmaps of its own, and without them an icon drawn at a fifth of its baked size is jagged.
/// So the storage of a texture with patches is made and filled through OpenGL itself.
class Mipmaps {
 public:
  explicit Mipmaps(SDL_Texture* texture) : texture(texture) {
    if (SDL_GL_BindTexture(texture, nullptr, nullptr) != 0)
      throw Error("cannot fill a texture: {}", SDL_GetError());
  }
  ~Mipmaps() { SDL_GL_UnbindTexture(texture); }

  void Allocate(int width, int height) const {
    auto* set = GlFunction<decltype(glTexParameterf)>("glTexParameterf");
    set(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, kLevelBias);
    Sample(-1);
    for (int level = 0; level <= Texture::kSmallerLevels; ++level) {
      GlFunction<decltype(glTexImage2D)>("glTexImage2D")(GL_TEXTURE_2D, level, GL_RGBA8, width >> level,
                                                         height >> level, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                                                         nullptr);
    }
  }

  /// Samples that level alone, or with -1 the level that suits each pixel. Where one level is sampled, the
  /// software driver draws markedly faster, and every driver the same pixels.
  void Sample(int level) const {
    auto* set = GlFunction<decltype(glTexParameteri)>("glTexParameteri");
    set(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, std::max(level, 0));
    set(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, level < 0 ? Texture::kSmallerLevels : level);
    set(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, level < 0 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  }

  void Load(Texture::Patch& patch) const {
    GlFunction<decltype(glPixelStorei)>("glPixelStorei")(GL_UNPACK_ROW_LENGTH, 0);
    const std::vector<Bitmap> levels =
        patch.loaded ? std::move(*std::exchange(patch.loaded, std::nullopt)) : Levels(patch.load());
    for (int level = 0; level <= Texture::kSmallerLevels; ++level) {
      const Bitmap& bitmap = levels[level];
      GlFunction<decltype(glTexSubImage2D)>("glTexSubImage2D")(
          GL_TEXTURE_2D, level, patch.box.x >> level, patch.box.y >> level, bitmap.width, bitmap.height,
          GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    }
  }

 private:
  SDL_Texture* texture;
};

}  // namespace

/// Where the graphics driver draws with the processor, showing a frame is itself a copy of its pixels to the
/// window. Where that driver can also copy a part of the frame alone, the frame is drawn straight into the
/// window's back buffer, which is then never swapped and so keeps the last frame, and only the parts drawn
/// again are copied to the window: there is no kept frame to draw into and copy whole in every frame.
class Renderer::PartsShown {
 public:
  /// Null unless the current context is such a driver's, on X11. Elsewhere a lookup by name may give a stub
  /// for any name, so nothing of GLX is looked up there.
  static std::unique_ptr<PartsShown> Find() {
    // GLX_SCREEN, and GLX_RENDERER_ACCELERATED_MESA.
    constexpr int kScreen = 0x800C;
    constexpr int kAccelerated = 0x8186;
    const char* const videoDriver = SDL_GetCurrentVideoDriver();
    if (!videoDriver || std::string_view(videoDriver) != "x11") return nullptr;
    // SDL has loaded the X11 library already, to talk to the display.
    Library x11(SDL_LoadObject("libX11.so.6"), SDL_UnloadObject);
    auto* geometry = x11 ? reinterpret_cast<Geometry*>(SDL_LoadFunction(x11.get(), "XGetGeometry")) : nullptr;
    if (!geometry) return nullptr;
    auto* currentDisplay = GlFunction<void*()>("glXGetCurrentDisplay");
    auto* currentDrawable = GlFunction<unsigned long()>("glXGetCurrentDrawable");
    auto* currentContext = GlFunction<void*()>("glXGetCurrentContext");
    auto* queryContext = GlFunction<int(void*, void*, int, int*)>("glXQueryContext");
    auto* extensions = GlFunction<const char*(void*, int)>("glXQueryExtensionsString");
    auto* queryRenderer = GlFunction<int(int, unsigned*)>("glXQueryCurrentRendererIntegerMESA");
    auto* copy = GlFunction<CopySubBuffer>("glXCopySubBufferMESA");
    if (!currentDisplay || !currentDrawable || !currentContext || !queryContext || !extensions ||
        !queryRenderer || !copy) {
      return nullptr;
    }
    // Null where the context is not one of GLX's.
    void* const display = currentDisplay();
    void* const context = currentContext();
    const unsigned long drawable = currentDrawable();
    int screen = 0;
    if (!display || !context || !drawable || queryContext(display, context, kScreen, &screen) != 0)
      return nullptr;
    const char* const names = extensions(display, screen);
    const auto has = [words = Words(names ? names : "")](std::string_view name) {
      return std::ranges::find(words, name) != words.end();
    };
    unsigned accelerated = 1;
    if (!has("GLX_MESA_copy_sub_buffer") || !has("GLX_MESA_query_renderer") ||
        !queryRenderer(kAccelerated, &accelerated) || accelerated) {
      return nullptr;
    }
    return std::unique_ptr<PartsShown>(new PartsShown(display, drawable, copy, std::move(x11), geometry));
  }

  /// The size of the driver's back buffer, where it is known.
  glm::ivec2 backSize{-1};
  /// Whether the driver takes the window's size anew for its back buffer when it next draws, as it does
  /// after a swap.
  bool revalidates = true;

  void Add(const SDL_Rect& box) { boxes.push_back(box); }
  void Forget() { boxes.clear(); }
  /// The size of the window as the display has it now, which the driver takes for its back buffer when it
  /// next draws after a swap.
  glm::ivec2 Size() const {
    unsigned long root = 0;
    int x = 0, y = 0;
    unsigned width = 0, height = 0, border = 0, depth = 0;
    if (!geometry(display, drawable, &root, &x, &y, &width, &height, &border, &depth)) return glm::ivec2(-1);
    return glm::ivec2(width, height);
  }
  /// Copies to the window what was drawn since the last time, if the back buffer is of the frame's size.
  /// Otherwise the frame was drawn out of place, and the driver, which copies what it is given unclipped,
  /// could read outside the buffer and end the process: the window keeps what it shows until a frame of
  /// its new size.
  void Show(glm::ivec2 frame) {
    // Rows count up from the bottom.
    if (backSize == frame) {
      for (const SDL_Rect& box : boxes) copy(display, drawable, box.x, frame.y - box.y - box.h, box.w, box.h);
    }
    boxes.clear();
  }

 private:
  using CopySubBuffer = void(void*, unsigned long, int, int, int, int);
  using Geometry = int(void*, unsigned long, unsigned long*, int*, int*, unsigned*, unsigned*, unsigned*,
                       unsigned*);

  using Library = std::unique_ptr<void, void (*)(void*)>;

  PartsShown(void* display, unsigned long drawable, CopySubBuffer* copy, Library x11, Geometry* geometry)
      : display(display), drawable(drawable), copy(copy), x11(std::move(x11)), geometry(geometry) {}

  void* display;
  unsigned long drawable;
  CopySubBuffer* copy;
  Library x11;
  Geometry* geometry;
  std::vector<SDL_Rect> boxes;
};

int OneLevel(const DrawList::Batch& batch) {
  const Vec2 size(batch.texture->width, batch.texture->height);
  // The level sampled at that many texels to a pixel.
  const auto levelAt = [](float texels) {
    int level = 0;
    while (level < Texture::kSmallerLevels && texels > kFirstHalvingTexels * static_cast<float>(1 << level))
      ++level;
    return level;
  };
  int level = -1;
  for (const Quad& quad : batch.quads) {
    const auto [least, most] = TexelsPerPixel(quad, size);
    const int here = levelAt(least * (1 - kLevelMargin));
    if (here != levelAt(most * (1 + kLevelMargin)) || (level >= 0 && here != level)) return -1;
    level = here;
  }
  return level;
}

void LoadAhead(const DrawList& list) {
  std::vector<const Texture*> textures;
  std::vector<Texture::Patch*> due;
  for (const DrawList::Batch& batch : list.Batches()) {
    if (std::ranges::find(textures, batch.texture.get()) != textures.end()) continue;
    textures.push_back(batch.texture.get());
    for (Texture::Patch& patch : batch.texture->patches) {
      if (!patch.loaded) due.push_back(&patch);
    }
  }
  // Each patch is unpacked apart, so a few threads share them.
  std::atomic<size_t> next = 0;
  const auto unpack = [&] {
    for (size_t index; (index = next++) < due.size();) {
      try {
        due[index]->loaded = Levels(due[index]->load());
      } catch (const std::exception&) {
        // The Renderer tries again when it draws the patch, and reports what fails then.
        due[index]->loaded.reset();
      }
    }
  };
  std::vector<std::jthread> helpers;
  while (helpers.size() + 1 < std::min(kLoadingThreads, due.size())) helpers.emplace_back(unpack);
  unpack();
}

Renderer::Renderer(SDL_Window* window, bool waitsForDisplay, bool showsParts)
    : renderer(CreateRenderer(window, waitsForDisplay), SDL_DestroyRenderer),
      parts(showsParts ? PartsShown::Find() : nullptr),
      frameTexture(nullptr, SDL_DestroyTexture),
      underTexture(nullptr, SDL_DestroyTexture) {
  if (parts) {
    // Whenever the driver took the window's size before, it takes it anew when it first draws.
    SwapWindow();
    LogDebug("the window keeps the last frame");
  }
#ifdef __GLIBC__
  // Left alone, the allocator keeps the memory of dropped pages instead of giving it back.
  mallopt(M_MMAP_THRESHOLD, kLeastMappedBytes);
#endif
}

Renderer::~Renderer() = default;

Vec2 Renderer::Pixels() const {
  glm::ivec2 size(1);
  SDL_GetRendererOutputSize(renderer.get(), &size.x, &size.y);
  return Vec2(std::max(1, size.x), std::max(1, size.y));
}

SDL_Texture* Renderer::WindowTexture(glm::ivec2 size, std::string_view what) {
  SDL_Texture* texture =
      SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, size.x, size.y);
  if (!texture) throw Error("cannot make {}: {}", what, SDL_GetError());
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
  return texture;
}

void Renderer::DrawBatches(const DrawList& list, const SDL_Rect& box, size_t first, size_t end, bool clear) {
  SDL_RenderSetClipRect(renderer.get(), &box);
  const Rect pixels{Vec2(box.x, box.y), Vec2(box.x + box.w, box.y + box.h)};
  if (clear) {
    // Not where opaque art is drawn anyway: the software driver pays for every pixel filled.
    SDL_SetRenderDrawColor(renderer.get(), kBackground.r, kBackground.g, kBackground.b, kBackground.a);
    for (const Rect& bare : list.Bare(pixels)) {
      const SDL_Rect filled = Rounded(bare);
      SDL_RenderFillRect(renderer.get(), &filled);
    }
  }
  pixelsWritten += list.PixelsCovered(pixels, first, end);
  for (const DrawList::Batch& batch : list.Batches().subspan(first, end - first)) {
    const SDL_Rect batchClip = Rounded(batch.clip);
    SDL_Rect clip;
    if (!SDL_IntersectRect(&batchClip, &box, &clip)) continue;
    // Each batch costs the driver a draw call in each box, so that many boxes cost more than few.
    if (!list.Touches(batch, pixels)) continue;
    Resident* const resident = Fetch(*batch.texture);
    // All of it may lie under later art.
    if (!resident || batch.quads.empty()) continue;
    SDL_Texture* const texture = resident->texture.get();
    if (!batch.texture->patches.empty()) {
      const int level = OneLevel(batch);
      if (level != resident->level) RunGuarded([&] { Mipmaps(texture).Sample(level); });
      resident->level = level;
    }
    const int quadCount = static_cast<int>(batch.quads.size());
    for (int quad = static_cast<int>(indices.size()) / 6; quad < quadCount; ++quad) {
      for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(4 * quad + corner);
    }
    const Vertex& first = batch.quads[0][0];
    SDL_RenderSetClipRect(renderer.get(), &clip);
    SDL_RenderGeometryRaw(renderer.get(), texture, &first.position.x, sizeof(Vertex),
                          reinterpret_cast<const SDL_Color*>(&first.color), sizeof(Vertex),
                          &first.coordinates.x, sizeof(Vertex), 4 * quadCount, indices.data(), 6 * quadCount,
                          sizeof(int));
  }
}

void Renderer::Draw(const DrawList& list, std::span<const Rect> areas, std::span<const Rect> under,
                    bool dimKept) {
  ++frame;
  std::erase_if(residents, [](const auto& entry) { return entry.first.expired(); });
  // First, so that making room for one batch's texture cannot drop that of a later batch.
  for (const DrawList::Batch& batch : list.Batches()) {
    if (const auto found = residents.find(batch.texture); found != residents.end())
      found->second.lastFrame = frame;
  }

  const glm::ivec2 size(Pixels());
  const Rect screen{Vec2(0), Vec2(size)};
  const Rect whole[] = {screen};
  // The first frame of a size goes straight to the window, which it fills anyway: making and clearing the
  // kept frame waits for the next, so that the first picture of the game, and of a new size, shows the
  // sooner. Where the window keeps the last frame itself, every frame goes straight to it.
  const bool resized = frameSize != size || (parts && parts->backSize != size);
  if (parts && parts->backSize != size && !parts->revalidates) {
    // The driver takes the window's new size for its back buffer only when it next draws after a swap.
    // What the swap shows is the last frame, which the window showed already.
    SwapWindow();
    parts->revalidates = true;
  }
  if (resized) {
    // What was drawn of a frame of another size and not shown is drawn again.
    if (parts) parts->Forget();
    frameTexture.reset();
    frameSize = size;
    areas = whole;
  } else if (!frameTexture && !parts) {
    frameTexture.reset(WindowTexture(size, "the frame's texture"));
    areas = whole;
  }

  const SDL_Rect windowBox{0, 0, size.x, size.y};
  if (parts && parts->revalidates) {
    // The driver takes the size for its back buffer from the display as it first draws after a swap. What the
    // display tells just before and after is that size, unless the window was resized meanwhile. A frame
    // after a swap is drawn whole, so this fill shows nowhere.
    SDL_RenderSetClipRect(renderer.get(), &windowBox);
    SDL_SetRenderDrawColor(renderer.get(), kBackground.r, kBackground.g, kBackground.b, kBackground.a);
    SDL_RenderFillRect(renderer.get(), &windowBox);
    const glm::ivec2 before = parts->Size();
    SDL_RenderFlush(renderer.get());
    const glm::ivec2 after = parts->Size();
    parts->backSize = before == after ? after : glm::ivec2(-1);
    parts->revalidates = false;
  }
  // What lies under a dim is drawn into a texture of its own where it changed, dimmed there once unless the
  // dim changes, and copied elsewhere, so that a change over the dim draws only what lies over it.
  const bool dimmed = list.Dim() < list.Items().size();
  const size_t split = dimKept ? list.FirstBatchOver() : list.FirstBatchAbove();
  if (!dimmed) {
    underTexture.reset();
  } else if (resized || !underTexture) {
    underTexture.reset(WindowTexture(size, "the texture under the dim"));
    under = whole;
  }
  if (dimmed) {
    SDL_SetRenderTarget(renderer.get(), underTexture.get());
    for (const Rect& area : under) {
      const SDL_Rect box = Covering(area.Intersection(screen));
      if (!SDL_RectEmpty(&box)) DrawBatches(list, box, 0, split);
    }
  }
  SDL_SetRenderTarget(renderer.get(), frameTexture.get());
  for (const Rect& area : areas) {
    const SDL_Rect box = Covering(area.Intersection(screen));
    if (SDL_RectEmpty(&box)) continue;
    if (SDL_Rect shown; parts && SDL_IntersectRect(&box, &windowBox, &shown)) parts->Add(shown);
    if (dimmed) {
      // Within the texture, or the copy would be stretched.
      SDL_Rect copied;
      SDL_IntersectRect(&box, &windowBox, &copied);
      SDL_RenderSetClipRect(renderer.get(), &box);
      SDL_RenderCopy(renderer.get(), underTexture.get(), &copied, &copied);
      pixelsWritten += static_cast<double>(copied.w) * copied.h;
      DrawBatches(list, box, split, list.Batches().size(), false);
    } else {
      DrawBatches(list, box, 0, split);
    }
  }
  SDL_SetRenderTarget(renderer.get(), nullptr);
  SDL_RenderSetClipRect(renderer.get(), nullptr);
  if (!frameTexture) return;
  SDL_RenderCopy(renderer.get(), frameTexture.get(), nullptr, nullptr);
  pixelsWritten += static_cast<double>(size.x) * size.y;
}

bool Renderer::Holds(const DrawList& list) const {
  return std::ranges::all_of(list.Batches(), [&](const DrawList::Batch& batch) {
    const auto found = residents.find(batch.texture);
    if (found == residents.end()) return false;
    // One that could not be made draws nothing, now or later.
    if (!found->second.texture) return true;
    // What is painted on a texture goes where nothing drew from before, so it changes no picture shown.
    return found->second.patchesLoaded == batch.texture->patches.size();
  });
}

Bitmap Renderer::Read() const {
  const glm::ivec2 size(Pixels());
  Bitmap bitmap(size.x, size.y);
  if (SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(),
                           size.x * sizeof(Pixel)) != 0) {
    throw Error("cannot read the frame: {}", SDL_GetError());
  }
  return bitmap;
}

void Renderer::Present() {
  if (!parts) {
    SDL_RenderPresent(renderer.get());
    return;
  }
  SDL_RenderFlush(renderer.get());
  parts->Show(frameSize);
}

void Renderer::SwapWindow() {
  SDL_RenderFlush(renderer.get());
  SDL_GL_SwapWindow(SDL_RenderGetWindow(renderer.get()));
}

Renderer::Resident* Renderer::Fetch(Texture& texture) {
  const auto [entry, fresh] =
      residents.try_emplace(texture.weak_from_this(), Resident{{nullptr, SDL_DestroyTexture}, 0, frame});
  Resident& resident = entry->second;
  if (fresh) RunGuarded([&] { Create(texture, resident); });
  SDL_Texture* const target = resident.texture.get();
  for (const PixelBox box : std::exchange(texture.painted, {})) {
    if (!fresh && target) Copy(texture.canvas, box, target);
  }
  while (target && resident.patchesLoaded < texture.patches.size())
    RunGuarded([&, next = resident.patchesLoaded++] { Mipmaps(target).Load(texture.patches[next]); });
  return target ? &resident : nullptr;
}

void Renderer::Create(const Texture& texture, Resident& resident) {
  const bool patched = !texture.patches.empty();
  const size_t fullBytes = sizeof(Pixel) * texture.width * texture.height;
  const size_t bytes = patched ? fullBytes * 4 / 3 : fullBytes;
  MakeRoom(bytes);
  // Coordinates are fractions, so SDL need not know the size of storage that is about to be replaced.
  resident.texture.reset(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                           patched ? 1 : texture.width, patched ? 1 : texture.height));
  if (!resident.texture) throw Error("cannot make a texture: {}", SDL_GetError());
  resident.bytes = bytes;
  SDL_SetTextureBlendMode(resident.texture.get(), PremultipliedBlend());
  if (patched) {
    Mipmaps(resident.texture.get()).Allocate(texture.width, texture.height);
  } else {
    Copy(texture.canvas, {0, 0, texture.width, texture.height}, resident.texture.get());
  }
}

void Renderer::MakeRoom(size_t bytes) {
  // The kept frame counts too, and what lies under a dim, so that keeping them costs no memory beyond the
  // budget.
  if (!parts) bytes += sizeof(Pixel) * frameSize.x * frameSize.y;
  if (underTexture) bytes += sizeof(Pixel) * frameSize.x * frameSize.y;
  for (const auto& [source, resident] : residents) bytes += resident.bytes;
  while (bytes > kMostResidentBytes) {
    const auto oldest =
        std::ranges::min_element(residents, {}, [](const auto& entry) { return entry.second.lastFrame; });
    if (oldest->second.lastFrame == frame) return;
    bytes -= oldest->second.bytes;
    residents.erase(oldest);
  }
}

}  // namespace torvane
