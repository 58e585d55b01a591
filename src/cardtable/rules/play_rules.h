#pragma once

#include <algorithm>

#include "cardtable/rules/card_type.h"

namespace torvane {

/// Whether a card of `value` may be taken onto `openValue`: one rank apart, King and Ace included, or
/// either a joker.
constexpr bool RanksMatch(int value, int openValue) {
  const int gap = value > openValue ? value - openValue : openValue - value;
  return gap == 1 || gap == kRankCount - 1 || value == kJokerValue || openValue == kJokerValue;
}

/// The rank of a card with an arrow after a draw.
constexpr int StepRank(int rank, int upDown) {
  return (rank + (upDown == kArrowUp ? 1 : kRankCount - 1)) % kRankCount;
}

/// The rank of a card with an arrow after a draw was undone.
constexpr int StepRankBack(int rank, int upDown) {
  return StepRank(rank, upDown == kArrowUp ? kArrowDown : kArrowUp);
}

/// The rank that a reward gives a hand card so that it fits a table card of `rank`.
constexpr int MatchingRank(int rank) {
  return rank == 0 ? 1 : rank - 1;
}

/// The links that every chain shows; at 0 its card can be taken.
constexpr int ChainLinks(int chainMax, int run) {
  return std::max(0, chainMax - run);
}

/// The shared kelp counter after `change`: -1 for a pick, +1 for a draw. At 0 kelp cards can be taken.
constexpr int KelpAfter(int kelp, int change, int kelpMax) {
  return std::max(0, std::min(kelp + change, kelpMax));
}

/// Progress follows the run up and down until one run has reached the target, and then stays.
constexpr int RunTargetProgress(int progress, int run, int target) {
  return progress < target ? std::min(run, target) : progress;
}

inline constexpr int kLeafBonusCards = 5;
inline constexpr int kCandyBonusCards = 3;
/// The blue bonus card takes the uncovered cards of this colour; the red one takes them all.
inline constexpr int kBlueBonusColor = 1;

/// Points for a tapped table card. `run` includes the card, and so does `blueTaken`; `goldBefore` does not.
constexpr int PickScore(bool gold, int run, int goldBefore, int blueTaken) {
  const int points = gold ? 1000 + 500 * goldBefore : 50 + 50 * run;
  return blueTaken > 0 ? 2 * points : points;
}

/// Points for a table card taken by a tool or a bonus card. `run` includes the card.
constexpr int EffectScore(bool gold, int run) {
  return gold ? 2000 : 50 + 50 * run;
}

/// Points for a card still on the table, in the left pile or in the hand when the level is passed.
inline constexpr int kLeftoverJokerScore = 2000;
inline constexpr int kLeftoverCardScore = 500;

constexpr int LeftoverTableScore(CardType type) {
  return type == CardType::Joker ? kLeftoverJokerScore : kLeftoverCardScore;
}

inline constexpr int kMaxStars = 3;
/// The score that each star takes, in tenths of the level's target score.
inline constexpr int kStarTenths[kMaxStars] = {10, 18, 26};

constexpr int StarsForScore(int score, int targetScore) {
  int stars = 0;
  while (stars < kMaxStars && 10LL * score >= 1LL * kStarTenths[stars] * targetScore) ++stars;
  return stars;
}

/// What a level asks for, or how much of it has been done.
struct Goals {
  int run = 0;
  int gold = 0;
  int blue = 0;
};

enum class Outcome {
  Playing,
  Passed,
  Failed,
  /// No move is left, but more hand cards could still win the level.
  Stuck,
};

/// The check after every move. `canMove`: the hand pile or the left pile holds a card, or a table card can
/// be taken.
constexpr Outcome CheckEnd(Goals done, Goals target, bool canMove, int tableCardsLeft) {
  if (done.run >= target.run && done.gold >= target.gold) {
    return done.blue >= target.blue ? Outcome::Passed : Outcome::Failed;
  }
  if (canMove) return Outcome::Playing;
  return tableCardsLeft < target.run - done.run ? Outcome::Failed : Outcome::Stuck;
}

}  // namespace torvane
