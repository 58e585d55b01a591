#pragma once

// For the source files of GameManager only.

#include <algorithm>

#include "cardscreen/game_ui_manager.h"
#include "cardtable/card/card.h"
#include "cardtable/game_manager.h"
#include "engine/animation/tween.h"
#include "engine/scene/node.h"
#include "frame/mascot/avatar.h"
#include "frame/shortcuts.h"
#include "frame/sound/audio_manager.h"
#include "frame/state/data_manager.h"

namespace torvane {

inline GameUIManager& Hud() {
  return GameUIManager::Instance();
}

inline int Count(const CardList& cards) {
  return static_cast<int>(cards.size());
}

inline CardList Reversed(const CardList& cards) {
  return {cards.rbegin(), cards.rend()};
}

inline Card& Pop(CardList& pile) {
  Card& card = *pile.back();
  pile.pop_back();
  return card;
}

/// Where the n-th card of a pile lies.
inline Vec3 PilePlace(Vec3 anchor, int n) {
  return {anchor.x, anchor.y, static_cast<float>(-n) * DataManager::cardHigh};
}

/// The point over `spot` that is in front of `cards` piled cards, for a flight to pass through.
inline Vec3 Above(Vec3 spot, int cards, float lift = 1) {
  return PilePlace(spot, cards) - Vec3(0, 0, lift);
}

inline Vec3 Midway(Vec3 a, Vec3 b) {
  return (a + b) * 0.5f;
}

}  // namespace torvane
