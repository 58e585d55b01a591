#pragma once

#include "engine/render/sprite.h"

namespace torvane {

/// Gives the sprite room on a texture unless it has some. Sprites are packed onto a shared page as they are
/// first drawn, so what is seen together lies together and nothing else is in memory. A full page is
/// given up, and what is still drawn moves to a new one; the answer holds only until the next call.
const SpritePlace& PlaceOf(const SpriteData& sprite);

}  // namespace torvane
