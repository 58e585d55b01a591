#pragma once

#include "levels/simulation.h"

namespace torvane {

inline constexpr int kMeasuredGames = 1000;

/// How a series of games went.
struct BotRecord {
  int games = 0;
  /// Of the passes, lowest first.
  std::vector<int> scores;
  /// Averages over all games: the draws, the most of them in a row, and the hand cards left at the end, a
  /// left-pile joker counting as several.
  float draws = 0;
  float drySpell = 0;
  float handLeft = 0;

  float WinRate() const { return static_cast<float>(scores.size()) / static_cast<float>(games); }
  /// The score that `share` of the passes fall short of; 0 if there was no pass.
  int ScoreAt(float share) const;
};

/// The measure of a level's difficulty: a careful player who plans each run through the ranks on show, and
/// has no tools, no undo, no save slot and no rewards from the run bar. The same level always gives the
/// same records.
class Bot {
 public:
  Bot(int number, const LevelData& level);

  BotRecord PlayRandomDeals(int games = kMeasuredGames) const;
  /// Games differ where the bot finds two moves equally good. `visit` 1 starts with the level's lesson.
  BotRecord PlayFixedDeal(const Deal& deal, int visit, int games) const;
  /// What the game deals at that visit of the level, fixed or random.
  BotRecord PlayVisit(const LevelData& level, int visit, int games) const;

 private:
  BotRecord PlaySeries(const Deal& deal, bool withLesson, int games, int series = 0) const;
  Move Choose(const Position& position, RandomSource& luck) const;
  int Worth(const Position& position, int card, CardSet known, int depth) const;
  bool WantsJoker(const Position& position) const;

  int number;
  Board board;
  /// Dealt face up with their rank in view, covered or not.
  CardSet onShow;
};

}  // namespace torvane
