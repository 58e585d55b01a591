#include "levels/lesson.h"

namespace torvane {
namespace {

constexpr int kDrawLevel = 2;
constexpr int kStreakLength = 5;

/// How many of the last table cards the lesson has the player take in a row.
int GuidedPicks(int level) {
  switch (level) {
    case 1: return 6;
    case kDrawLevel: return 2;
    case 10: return 1;
    default: return 0;
  }
}

/// The card that the parked one is brought back for: the fourth-last once the last is gone.
int SaveSlotTarget(int cardCount) {
  return cardCount - 5;
}

bool HasRun(const Position& position, int length) {
  if (position.run >= length) return true;
  for (const int card : position.Playable()) {
    Position next = position;
    next.Play(Move::PickOf(card));
    if (HasRun(next, length)) return true;
  }
  return false;
}

}  // namespace

std::vector<Move> LessonMoves(int level, int cardCount) {
  if (level == kSaveSlotLevel) {
    return {{Move::SaveSlot},
            Move::PickOf(cardCount - 1),
            {Move::SaveSlot},
            Move::PickOf(SaveSlotTarget(cardCount))};
  }
  std::vector<Move> moves;
  for (int i = 1; i <= GuidedPicks(level); ++i) moves.push_back(Move::PickOf(cardCount - i));
  if (level == kDrawLevel) moves.push_back({Move::Draw});
  return moves;
}

void PrepareLesson(int level, Deal& deal, RandomSource& random) {
  auto& [hand, table] = deal;
  const int cardCount = static_cast<int>(table.size());
  int arrow = random.Range(0, 2);
  if (level == kSaveSlotLevel) {
    table.back() = StepRank(hand[1], arrow);
    table[SaveSlotTarget(cardCount)] = StepRank(hand[0], arrow);
    return;
  }
  // The first level is one run to its end: drawing is not taught until the second.
  const int length = level == 1 ? cardCount : level == kStreakLevel ? kStreakLength : GuidedPicks(level);
  int rank = hand[0];
  for (int i = 1; i <= length; ++i) {
    // A run may turn round, and the player should see that early.
    if (i == 5) arrow = 1 - arrow;
    rank = table[cardCount - i] = StepRank(rank, arrow);
  }
}

bool PlayLesson(int level, Position& position) {
  const Board& board = *position.board;
  if (level == kStreakLevel) return HasRun(position, kStreakLength);

  const CardSet plain = (board.OfType(CardType::Normal) - board.gold - board.blue) & position.uncovered;
  for (const Move move : LessonMoves(level, board.Size())) {
    if (position.Result() != Outcome::Playing) return false;
    if (move.kind == Move::Pick) {
      if (move.card >= board.Size() || !(plain & position.Playable()).Has(move.card)) return false;
    } else if (move.kind == Move::Draw) {
      if (position.handCount == 0 || !position.Playable().Empty()) return false;
    } else if (position.saved != kNoOpenValue) {
      if (position.Playable().Has(SaveSlotTarget(board.Size()))) return false;
    }
    position.Play(move);
  }
  return true;
}

}  // namespace torvane
