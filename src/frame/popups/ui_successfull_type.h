#pragma once

#include "economy/tools/booster_type.h"
#include "engine/core/enum.h"

namespace torvane {

/// The pictures of the success popup, in the order of its layout.
TORVANE_ENUM(UISuccessfullType, Coins, Joker, Hammer, Add5Cards, AllFaceUp, ForeseeACard, RemoveBarrier,
             Fireworks, Undo, JokerUndo, HammerForeseeACard, UnlimitedLives, Chicken, Lives, JackpotBall,
             Food1, Food2, Food3, Food4, Food5, Food6, Food7, Food8, Food9, GoldCardSeeds, Seeds, Boost2x,
             Boost4x, Boost5x, Boost10x, Boost20x, Boost50x, Boost100x, Boost5x10x100x);

constexpr UISuccessfullType SuccessPictureOf(BoosterType tool) {
  return static_cast<UISuccessfullType>(Index(UISuccessfullType::Joker) + Index(tool));
}

}  // namespace torvane
