#pragma once

#include <map>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/texture.h"

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace torvane {

/// Draws lists into a window, and keeps on the graphics device the textures they used last.
class Renderer {
 public:
  /// Without `showsParts`, the last frame is kept in a texture even where the window could keep it.
  Renderer(SDL_Window* window, bool waitsForDisplay, bool showsParts = true);
  ~Renderer();

  Vec2 Pixels() const;
  /// Draws the list within the areas, in pixels, over what the last frame drew elsewhere, and shows the
  /// whole frame. A new size, or the first frame, draws it all. Of a list with a dim, what lies under it is
  /// drawn anew only within `under`, and elsewhere as the last frame with that dim drew it; with
  /// `dimKept`, the dim too, which is then drawn once there rather than in every area.
  void Draw(const DrawList& list, std::span<const Rect> areas, std::span<const Rect> under, bool dimKept);
  /// Whether the device holds every texture of the list with all its patches loaded: so that a list that is
  /// the same as the last one drawn would draw the same picture. What was painted since is not loaded yet,
  /// but lies where no quad drew from.
  bool Holds(const DrawList& list) const;
  /// What was drawn since the last Present.
  Bitmap Read() const;
  void Present();
  /// Of all the lists drawn so far.
  double PixelsWritten() const { return pixelsWritten; }
  /// Whether showing a frame copies to the window only the areas drawn, rather than the whole frame.
  bool ShowsParts() const { return parts != nullptr; }

 private:
  struct Resident {
    std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> texture;
    size_t bytes;
    unsigned lastFrame;
    size_t patchesLoaded = 0;
    /// The one level of its halvings that it is sampled from, or -1 for the level that the driver picks.
    int level = -1;
  };

  /// Null if its pixels cannot be had, which is reported once.
  Resident* Fetch(Texture& texture);
  void Create(const Texture& texture, Resident& resident);
  void MakeRoom(size_t bytes);
  /// Shows the whole back buffer.
  void SwapWindow();
  /// One to draw into and copy from, of the window's size.
  SDL_Texture* WindowTexture(glm::ivec2 size, std::string_view what);
  /// Draws the batches from `first` up to `end` within the box, on the background unless not `clear`.
  void DrawBatches(const DrawList& list, const SDL_Rect& box, size_t first, size_t end, bool clear = true);

  class PartsShown;

  std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer;
  /// Null where the driver cannot show part of a frame.
  std::unique_ptr<PartsShown> parts;
  /// The last frame, kept so that what did not change need not be drawn again, where the window cannot keep
  /// it.
  std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> frameTexture;
  /// What lies under the dim of the last list drawn that has one.
  std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> underTexture;
  glm::ivec2 frameSize{0};
  std::map<std::weak_ptr<Texture>, Resident, std::owner_less<>> residents;
  std::vector<int> indices;
  unsigned frame = 0;
  double pixelsWritten = 0;
};

/// The one level of the texture, itself or one of its halvings, that the driver would sample for every quad
/// of the batch, however it reckons the level, or -1 where it may sample others, or a quad lies near where
/// the level changes.
int OneLevel(const DrawList::Batch& batch);

/// Makes ahead, from any thread and on a few, the pixels of the patches of the list's textures, so that the
/// first frame can be unpacked while the window opens; a Renderer takes them when it first loads those
/// patches. Nothing else may touch the textures meanwhile.
void LoadAhead(const DrawList& list);

}  // namespace torvane
