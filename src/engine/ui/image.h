#pragma once

#include "engine/core/enum.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"
#include "engine/ui/sorting.h"

namespace torvane {

/// `contain` and `cover` keep the sprite's shape, within the rectangle or cut to it. `stretch` keeps the
/// corners of a sprite that has slice insets.
TORVANE_ENUM(ImageFit, stretch, contain, cover, tile);

/// From the left, from the bottom, or clockwise from the top; `fillReversed` gives the opposite.
TORVANE_ENUM(ImageFill, none, horizontal, vertical, radial);

/// A sprite over the node's rectangle, or at its own size on a node that has none. Without a sprite it is
/// a rectangle of its colour.
class Image : public Graphic {
 public:
  const Sprite& GetSprite() const { return sprite; }
  void SetSprite(Sprite value) { sprite = std::move(value); }
  void SetSprite(std::string_view name) { sprite = Sprite::Named(name); }
  /// Gives the node the sprite's own size.
  void SetNativeSize();

  float FillAmount() const { return fillAmount; }
  void SetFillAmount(float value) { fillAmount = Clamp01(value); }
  bool Grey() const { return grey; }
  void SetGrey(bool value) { grey = value; }

  Rect Area() const override;
  bool IsOpaque() const override;
  void Draw(DrawList& list) override;
  void Bind(Binder& bind) override;
  void OnBuilt() override;

 protected:
  /// The node's units to a reference pixel.
  float unit = 1;

 private:
  bool Unsized() const;

  Sprite sprite;
  ImageFit fit = ImageFit::stretch;
  ImageFill fill = ImageFill::none;
  float fillAmount = 1;
  /// The size of tiles, and the largest size of sliced corners, as a share of the sprite's own.
  float spriteScale = 1;
  bool fillReversed = false;
  bool grey = false;
  bool additive = false;
};

/// An image among world units, sorted on its own. Without a sprite it draws nothing.
class SpriteRenderer : public Image, public Sorting {
 public:
  SpriteRenderer();

  void Draw(DrawList& list) override;
  void Bind(Binder& bind) override;
  /// The node stays without a size, so that each new sprite shows at its own.
  void OnBuilt() override {}
  void OnArrange(DrawScope& scope) override;
};

}  // namespace torvane
