#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace torvane {

struct Bitmap;
struct Texture;

struct Insets {
  float top = 0, right = 0, bottom = 0, left = 0;
};

/// Where a sprite's pixels lie, for as long as `life` lasts. See sprite_pages.h.
struct SpritePlace {
  Texture* texture = nullptr;
  /// The texture coordinates of the two corners of the sprite's `ink`.
  Rect coordinates;
  std::weak_ptr<Texture> life;
  /// Set if the sprite has the texture to itself.
  std::shared_ptr<Texture> own;
};

/// Lengths are reference pixels from the lower left corner of the picture's frame.
struct SpriteData {
  std::string name;
  Vec2 size{0};
  /// What is drawn: less than the frame where that is clear, more where there is a shadow.
  Rect ink;
  Vec2 pivot{0};
  Insets slice;
  /// Nothing shows through anywhere in its frame.
  bool opaque = false;
  /// Within it nothing shows through what is drawn of the sprite, filtered or at a smaller level; may be
  /// empty. See opaque_area.h.
  Rect opaqueArea;
  /// The size of what `load` makes, which covers `ink`.
  glm::ivec2 pixels{0};
  std::function<Bitmap()> load;
  mutable SpritePlace place;
  mutable std::shared_ptr<const SpriteData> grey;
};

/// A picture: cheap to copy, and empty by default. Its pixels are not loaded until it is drawn.
class Sprite {
 public:
  Sprite() = default;
  explicit Sprite(std::shared_ptr<const SpriteData> data) : data(std::move(data)) {}

  /// Baked art, by file stem or as "file.part". Throws if there is none of that name.
  static Sprite Named(std::string_view name);
  /// Empty if there is none of that name.
  static Sprite Find(std::string_view name);
  /// Also named "white".
  static const Sprite& White();
  /// A PNG or JPEG from outside. Throws if it is damaged, above 8 MB or above 2048 pixels on a side.
  static Sprite FromBytes(std::string_view bytes);

  explicit operator bool() const { return data != nullptr; }
  bool operator==(const Sprite&) const = default;

  std::string_view Name() const { return data ? std::string_view(data->name) : ""; }
  /// In reference pixels. The parts of a file all have that file's size.
  Vec2 Size() const { return data ? data->size : Vec2(0); }
  /// Its `data-pivot` as a fraction of Size, fit for Node::SetPivot; the centre if it has none.
  Vec2 Pivot() const { return data ? data->pivot / data->size : Vec2(0.5f); }

  // Not for an empty sprite.
  const SpriteData& Data() const { return *data; }
  /// The same picture without its colours.
  const SpriteData& GreyData() const;

 private:
  std::shared_ptr<const SpriteData> data;
};

/// A sprite's name; an empty text gives an empty sprite.
void ParseValue(std::string_view text, Sprite& value);

}  // namespace torvane
