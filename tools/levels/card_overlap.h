#pragma once

#include "cardtable/rules/board_geometry.h"
#include "levels/card_set.h"

namespace torvane {

/// Cards that overlap by less than this only seem to touch, and a player cannot tell whether one is covered.
inline constexpr float kClearOverlap = 0.4f;

Vec2 Rotated(Vec2 v, float degrees);

/// How far the cards would have to move to come apart; 0 or less when they are apart.
float OverlapDepth(const CardPlace& a, const CardPlace& b);

/// Those of the cards, listed lowest first, whose rank no later one lies on.
CardSet RanksInView(const std::vector<CardPlace>& cards);

/// How much of one of the cards, listed lowest first, the later ones leave in view: 0 to 1.
float ShareInView(const std::vector<CardPlace>& cards, int card);

/// For each of the cards, listed lowest first, the later ones that overlap it by more than `depth`.
std::vector<CardSet> CardsOver(const std::vector<CardPlace>& cards, float depth);

/// From the cards that lie directly over each card to all that have to be taken before it.
std::vector<CardSet> CardsBefore(std::vector<CardSet> over);

}  // namespace torvane
