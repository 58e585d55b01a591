#pragma once

#include "engine/core/enum.h"

namespace torvane {

// clang-format off
/// Each member plays the clip of the same name. Numbered members follow one another, so that a run
/// can be reached from its first member.
TORVANE_ENUM(SoundName,
    UseCardBonus, CardBonusFull, PiggyBankGold, ShowBoxGold, OpenGiftPanel, UFOBonus, OpenGoldShop,
    ShowManure, UseGold, Water, Fertilizer, FireworkUp1, FireworkUp2, FireworkExplode1, FireworkExplode2,
    UnlockLevel, PanelEnter, PanelExit, FlowerGrow, FlowerGrowEnd, ScoreEnd, CollectGoldCard, Balloon,
    CardAniDone, Tool2Bomb, Fireworks, FireworksBomb, LevelOpen, button_taped, PlayStar,
    PassStar1, PassStar2, PassStar3, PassScore, PickHandCard, PickTableCard, CantPickCard,
    PickCombo1, PickCombo2, PickCombo3, PickCombo4, PickCombo5,
    PickCombo6, PickCombo7, PickCombo8, PickCombo9, PickCombo10,
    UseTool, BonusGet, Pass, Fail, PickKey, BreakLock, BreakBandage, BreakMoss, BreakVine,
    gold_coin_collect, LevelNext, Knife, good1, good2, good3, good4, good5, good6, good7, good8,
    BoxLand, BoxOpen, LevelShowStar, LevelStarCollect1, LevelStarCollect2, LevelStarCollect3, FlipCard);
// clang-format on

/// The member `steps` after `first`: `SoundName::PickCombo1 + 2` is `PickCombo3`.
constexpr SoundName operator+(SoundName first, int steps) {
  return static_cast<SoundName>(Index(first) + steps);
}

}  // namespace torvane
