/*
 * Looks for a win by beam search: each round plays every offered move from the kept positions and
 * keeps the most promising results. Solve repeats this with growing widths, so easy levels end
 * early. ProveWinnable builds on Solve and splits into cases where a blue bonus card makes the
 * outcome depend on colours. Moves are played without a source of luck, so added cards have
 * unknown ranks.
 */
#include "levels/solver.h"

#include <unordered_set>

namespace torvane {
namespace {

constexpr int kFirstWidth = 8;
constexpr int kWidthGrowth = 4;
/// Each card in a blue bonus card's reach doubles the cases to prove.
constexpr int kMaxBlueBonusReach = 12;

// The steps form a tree in one vector: `previous` is an index into it, or -1 for a move from the
// start.
struct Step {
  int previous;
  Move move;
};

// Here `parent` is a place in the current beam, not in the steps. The position itself is not
// stored but played again if the candidate is kept.
struct Candidate {
  int parent;
  Move move;
  int promise;
};

// Meant for positions from the same start. The gold and blue counts then follow from the cards
// left on the table, and the ranks of the arrows from the number of draws, so neither is hashed.
std::uint64_t Fingerprint(const Position& p) {
  std::uint64_t counters = 0;
  for (const int counter : {p.handCount, p.leftJokers, p.open, p.run, p.kelp, p.draws, p.done.run}) {
    counters = counters << 8 | static_cast<std::uint8_t>(counter);
  }
  std::uint64_t hash = 0;
  for (const std::uint64_t word :
       {p.onTable.Low(), p.onTable.High(), p.bandaged.Low(), p.bandaged.High(), counters}) {
    hash = RandomSource(hash ^ word).Next();
  }
  return hash;
}

int Promise(const Position& p) {
  const Board& board = *p.board;
  const CardSet toTake = board.needed & p.onTable;
  // Chains and kelp open only while other cards are left to play, so they must not be put off.
  const CardSet urgent = toTake & (board.OfType(CardType::Chain) | board.OfType(CardType::Kelp));
  const int jokers = p.leftJokers + (p.onTable & board.OfType(CardType::Joker)).Count();
  // Reaching the run goal outweighs building towards it. With a goal of 5, a run of 4 is worth 12,
  // but the reached goal 40, and that stays when the run breaks.
  const int runBonus = p.done.run < board.goals.run ? 3 * p.run : 8 * board.goals.run;
  // A needed plain card costs 10 while it lies there, a bandaged one 18 and a chain 35.
  return 5 * p.handCount + 14 * jokers + 2 * p.uncovered.Count() + runBonus - 10 * toTake.Count() -
         25 * urgent.Count() - 8 * (toTake & p.bandaged).Count() -
         12 * (p.onTable & board.OfType(CardType::Leaf)).Count();
}

template <class Visit>
void ForEachMove(const Position& p, Visit visit) {
  for (const int card : p.Playable()) visit(Move::PickOf(card));
  if (p.handCount > 0) visit(Move{Move::Draw});
  // A joker on an open joker would not change the open card, so it is offered only once the hand
  // is empty.
  if (p.leftJokers > 0 && (p.open != kJokerValue || p.handCount == 0)) visit(Move{Move::LeftJoker});
}

std::vector<Move> MovesUpTo(const std::vector<Step>& steps, Step last) {
  std::vector<Move> moves{last.move};
  for (int i = last.previous; i >= 0; i = steps[i].previous) moves.push_back(steps[i].move);
  std::ranges::reverse(moves);
  return moves;
}

std::optional<std::vector<Move>> BeamSearch(const Position& start, int width) {
  std::vector<Step> steps;
  std::vector<Position> beam{start};
  // The step that led to the beam's first position; those of the others follow it.
  int firstStep = -1;
  // Each round is one move deep, so a win is reported at the first depth where the beam meets one.
  // Every move uses up a card, a bandage or a joker, so the rounds come to an end.
  while (!beam.empty()) {
    std::vector<Candidate> candidates;
    std::unordered_set<std::uint64_t> seen;
    std::optional<Step> winning;
    for (int i = 0; i < std::ssize(beam) && !winning; ++i) {
      ForEachMove(beam[i], [&](Move move) {
        Position next = beam[i];
        next.Play(move);
        const Outcome outcome = next.Result();
        if (outcome == Outcome::Passed) winning = Step{firstStep + i, move};
        if (outcome == Outcome::Playing && seen.insert(Fingerprint(next)).second) {
          candidates.push_back({i, move, Promise(next)});
        }
      });
    }
    if (winning) return MovesUpTo(steps, *winning);

    // A stable sort keeps ties in the order found, so the same start gives the same answer.
    std::ranges::stable_sort(candidates, std::greater{}, &Candidate::promise);
    if (std::ssize(candidates) > width) candidates.resize(width);
    std::vector<Position> nextBeam;
    nextBeam.reserve(candidates.size());
    for (const Candidate& candidate : candidates) {
      nextBeam.emplace_back(beam[candidate.parent]).Play(candidate.move);
      steps.push_back({firstStep + candidate.parent, candidate.move});
    }
    // If rounds keep 3 and then 5 positions, their steps are 0 to 2 and 3 to 7, and this becomes
    // 0, then 3. It relies on steps and nextBeam growing in the same order.
    firstStep = static_cast<int>(steps.size() - candidates.size());
    beam = std::move(nextBeam);
  }
  return std::nullopt;
}

bool IsBlueBonus(Position::HandCard card) {
  return card.type == Index(CardType::BlueBonus);
}

/// Tries each way to share out the `undecided` cards between the two colours.
bool ProveEveryColouring(Position p, CardSet undecided, int maxWidth) {
  if (undecided.Empty()) {
    p.Play({Move::Draw});
    return ProveWinnable(p, maxWidth);
  }
  const int card = *undecided;
  undecided.Remove(card);
  p.blueBonusTargets.Remove(card);
  // One losing colouring settles it. With 12 undecided cards there are up to 4096 to try.
  if (!ProveEveryColouring(p, undecided, maxWidth)) return false;
  p.blueBonusTargets.Add(card);
  return ProveEveryColouring(p, undecided, maxWidth);
}

}  // namespace

// A limit of 128 tries widths 8, 32 and 128; a limit below 8 tries nothing.
std::optional<std::vector<Move>> Solve(const Position& start, int maxWidth) {
  for (int width = kFirstWidth; width <= maxWidth; width *= kWidthGrowth) {
    if (auto moves = BeamSearch(start, width)) return moves;
  }
  return std::nullopt;
}

bool ProveWinnable(const Position& start, int maxWidth) {
  if (start.Result() != Outcome::Playing) return start.Result() == Outcome::Passed;
  if (std::none_of(start.hand.begin(), start.hand.begin() + start.handCount, IsBlueBonus)) {
    return Solve(start, maxWidth).has_value();
  }
  // Going straight for the blue bonus card keeps the cases down to those of one position.
  if (!IsBlueBonus(start.hand[start.handCount - 1])) {
    Position next = start;
    next.Play({Move::Draw});
    return ProveWinnable(next, maxWidth);
  }
  // False can also mean that too many cards are uncovered, or that only this direct way fails; it
  // does not prove the level lost.
  return start.uncovered.Count() <= kMaxBlueBonusReach &&
         ProveEveryColouring(start, start.uncovered, maxWidth);
}

}  // namespace torvane
