/*
 * Paints a sprite, or a plain colour, into a rectangle with a chosen fit and fill. Draw first
 * settles the area by the fit, then narrows it for a partial fill, and lastly has the brush slice,
 * tile or stretch the sprite over it. SpriteRenderer takes this over at world scale and adds
 * sorting of its own.
 */
#include "engine/ui/image.h"

#include "engine/render/sprite_brush.h"
#include "engine/scene/binder.h"
#include "engine/scene/view.h"

namespace torvane {

TORVANE_COMPONENT(Image);
TORVANE_COMPONENT(SpriteRenderer);

namespace {

Rect Around(Vec2 centre, Vec2 size) {
  return {centre - size * 0.5f, centre + size * 0.5f};
}

/// The share `amount` of `whole` along an axis.
Rect Filled(Rect whole, int axis, float amount, bool reversed) {
  // From 0 to 100, an amount of 0.25 leaves 0 to 25, or 75 to 100 when reversed.
  const float rest = whole.Size()[axis] * (1 - amount);
  if (reversed) {
    whole.min[axis] += rest;
  } else {
    whole.max[axis] -= rest;
  }
  return whole;
}

}  // namespace

void Image::SetNativeSize() {
  GetNode().SetSize(sprite.Size() * unit);
}

bool Image::Unsized() const {
  return GetNode().ExtraSize() == Vec2(0) && GetNode().AnchorMin() == GetNode().AnchorMax();
}

Rect Image::Area() const {
  if (!Unsized()) return GetNode().LocalRect();
  const Vec2 size = sprite.Size() * unit;
  const Vec2 corner = -size * GetNode().Pivot();
  return {corner, corner + size};
}

bool Image::IsOpaque() const {
  // `contain` may leave bare strips beside the sprite, and a true answer here can keep all behind
  // from being drawn.
  return sprite && sprite.Data().opaque && Alpha() >= 1 && !additive && fill == ImageFill::none &&
         fit != ImageFit::contain;
}

void Image::Draw(DrawList& list) {
  Rect area = Area();
  const float amount = fill == ImageFill::none ? 1 : Clamp01(fillAmount);
  if (area.Empty() || amount <= 0) return;
  const SpriteData& data = !sprite ? Sprite::White().Data() : grey ? sprite.GreyData() : sprite.Data();
  SpriteBrush brush(list, data, list.Shade(GetColor(), additive));

  if (fit == ImageFit::contain || fit == ImageFit::cover) {
    const Vec2 scales = area.Size() / data.size;
    const auto [least, most] = std::minmax(scales.x, scales.y);
    // The cut uses the area before it grows: a square sprite in 200 by 100 becomes 200 by 200 and
    // is cut back.
    if (fit == ImageFit::cover) brush.KeepWithin(area);
    area = Around(area.Centre(), data.size * (fit == ImageFit::cover ? most : least));
  }
  const bool sliced = fit == ImageFit::stretch && brush.HasSlices();
  // Taken from the full area, so that corners keep their size while a fill shrinks it.
  const float cornerScale = sliced ? brush.CornerScale(area.Size(), spriteScale * unit) : 0;

  if (amount < 1 && fill == ImageFill::radial) {
    brush.KeepSector(area.Centre(), amount, !fillReversed);
  } else if (amount < 1) {
    const int axis = fill == ImageFill::horizontal ? 0 : 1;
    const Rect filled = Filled(area, axis, amount, fillReversed);
    if (sliced) {
      // A sliced bar is drawn shorter, corners and all, instead of being cut off.
      area = filled;
    } else {
      brush.KeepWithin(filled);
    }
  }

  if (sliced) {
    brush.Slice(area, cornerScale);
  } else if (fit == ImageFit::tile && sprite) {
    brush.Tile(area, spriteScale * unit);
  } else {
    brush.Stretch(area);
  }
}

void Image::Bind(Binder& bind) {
  Graphic::Bind(bind);
  bind.Field("sprite", sprite).Field("fit", fit).Field("spriteScale", spriteScale);
  bind.Field("fill", fill).Field("fillAmount", fillAmount).Field("fillReversed", fillReversed);
  bind.Field("grey", grey).Field("additive", additive);
}

void Image::OnBuilt() {
  if (Unsized()) SetNativeSize();
}

SpriteRenderer::SpriteRenderer() {
  unit = 1 / kUnitsPerWorld;
}

void SpriteRenderer::Draw(DrawList& list) {
  if (GetSprite()) Image::Draw(list);
}

void SpriteRenderer::Bind(Binder& bind) {
  Image::Bind(bind);
  BindSorting(bind);
}

void SpriteRenderer::OnArrange(DrawScope& scope) {
  // Sorting after the item is added is soon enough: the walk stamps items once all components have
  // run.
  Image::OnArrange(scope);
  Sort(GetNode(), scope);
}

}  // namespace torvane
