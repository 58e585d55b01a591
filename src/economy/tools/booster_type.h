#pragma once

#include <string>

#include "engine/core/enum.h"

namespace torvane {

TORVANE_ENUM(BoosterType, Joker, Hammer, Add5Cards, AllFaceUp, ForeseeACard, RemoveBarrier, Fireworks, Undo,
             Count);

/// Joker to Fireworks. Undo has a stock of its own.
inline constexpr int kToolCount = 7;

/// The picture of a tool or of the undo, for Image::SetSprite.
std::string_view ToolSprite(BoosterType type);
/// Its name in the current language.
std::string ToolName(BoosterType type);

}  // namespace torvane
