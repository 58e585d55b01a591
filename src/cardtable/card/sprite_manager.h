#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "frame/singleton.h"

namespace torvane {

/// The pictures that cards are made of, listed in the layout.
class SpriteManager : public MonoSingleton<SpriteManager> {
 public:
  using Sprites = std::vector<Sprite>;

  void Bind(Binder& bind) override;

  /// By rank + 13 x colour; then the joker's face.
  Sprites spritesTopValue;
  /// Faces: 1 plain, 2 blue.
  Sprites midSprite;
  /// Backs: 0 plain, 1 blue.
  Sprites bottomSprie;
  /// A gold card's back and face.
  Sprites goldSprite;
  /// By Suit: the sign in the corner, and the large one.
  Sprites kindSprites;
  Sprites pipSprites;
  Sprites bandageSprite;
  Sprites leafSprite;
  /// By group.
  Sprites keySprite;
  Sprites lockSprite;
  Sprites mossSprite;
  Sprites vineSprite;
  /// By arrow.
  Sprites upDownSprite;
  /// By arrow + 2 x group.
  Sprites mossUpDownSprite;
  Sprites vineUpDownSprite;
  /// By count - 1.
  Sprites chainSprite;
  Sprites kelpSprite;
};

}  // namespace torvane
