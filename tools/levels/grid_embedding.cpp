/*
 * Turns the overlaps of freely placed cards into grid cells by a randomised backtracking search.
 * The constructor works out which cards rest on which, Run splits the board into connected heaps,
 * and each heap is solved around one starting card, then shifted into its own columns. Cells are
 * written straight into the caller's cards, so a failed run leaves them partly changed.
 */
#include "levels/grid_embedding.h"

#include "engine/core/random.h"
#include "levels/card_overlap.h"

namespace torvane {
namespace {

constexpr int kAttempts = 400;
// Counts calls of Place, so one heap gets up to 400 * 2000 = 800,000 steps before it is given up.
constexpr int kStepsPerAttempt = 2000;

/// A backtracking search. Cards that rest directly on each other must get neighbouring cells, cards that can
/// be taken in either order must not, and any other pair is free.
class Embedding {
 public:
  explicit Embedding(std::vector<CardPlace>& cards)
      : cards(cards), touching(cards.size()), related(cards.size()) {
    const std::vector<CardSet> before = CardsBefore(CardsOver(cards, 0));
    for (int card = 0; card < std::ssize(cards); ++card) {
      CardSet direct = before[card];
      for (const int upper : before[card]) {
        // Drops cards that already come before another upper one. With A on B, B on C and A also
        // over C, C keeps just B as direct; A and C stay related, so their cells are free.
        direct = direct - before[upper];
        related[card].Add(upper);
        related[upper].Add(card);
      }
      touching[card] |= direct;
      for (const int upper : direct) touching[upper].Add(card);
    }
  }

  /// Each heap of connected cards is solved alone and put to the right of the one before.
  bool Run() {
    int nextColumn = 0;
    for (CardSet left = CardSet::FirstCards(static_cast<int>(cards.size())); !left.Empty();) {
      const CardSet heap = HeapOf(*left);
      if (!PlaceHeap(heap)) return false;
      // One column stays empty between heaps: if one ends in column 2, the next starts in column
      // 4, too far to be a neighbour.
      nextColumn = MoveHeap(heap, nextColumn) + 2;
      left = left - heap;
    }
    return true;
  }

 private:
  CardSet HeapOf(int card) const {
    CardSet heap = CardSet::Of(card);
    for (CardSet before; before != heap;) {
      before = heap;
      for (const int member : before) heap |= touching[member];
    }
    return heap;
  }

  bool PlaceHeap(CardSet heap) {
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
      stepsLeft = kStepsPerAttempt;
      if (Place(CardSet::Of(*heap), heap - CardSet::Of(*heap))) return true;
    }
    return false;
  }

  /// Returns the last column used.
  int MoveHeap(CardSet heap, int firstColumn) {
    Cell least = cards[*heap].cell;
    for (const int card : heap) {
      least.row = std::min(least.row, cards[card].cell.row);
      least.column = std::min(least.column, cards[card].cell.column);
    }
    int lastColumn = 0;
    for (const int card : heap) {
      cards[card].cell.row -= least.row;
      lastColumn = std::max(lastColumn, cards[card].cell.column += firstColumn - least.column);
    }
    return lastColumn;
  }

  std::vector<Cell> Options(int card, CardSet placed) const {
    // Needs a placed card that touches this one; Place skips the cards that have none yet.
    const Cell anchor = cards[*(touching[card] & placed)].cell;
    std::vector<Cell> options;
    for (int i = 0; i < 9; ++i) {
      const Cell cell{cards[card].cell.layer, anchor.row + i / 3 - 1, anchor.column + i % 3 - 1};
      bool fits = true;
      // Pairs that are related without touching are left out, as they may be near or apart.
      for (const int other : (placed - related[card]) | (placed & touching[card])) {
        const Cell at = cards[other].cell;
        const bool near = std::abs(at.row - cell.row) <= 1 && std::abs(at.column - cell.column) <= 1;
        fits = fits && near == touching[card].Has(other);
      }
      if (fits) options.push_back(cell);
    }
    return options;
  }

  bool Place(CardSet placed, CardSet left) {
    if (left.Empty()) return true;
    if (--stepsLeft < 0) return false;

    int tightest = -1;
    std::vector<Cell> options;
    for (const int card : left) {
      if (!touching[card].Meets(placed)) continue;
      std::vector<Cell> cells = Options(card, placed);
      if (tightest < 0 || cells.size() < options.size()) {
        tightest = card;
        options = std::move(cells);
      }
    }
    // Following the picture finds most grids at once, and the noise gets the others unstuck.
    const CardPlace& anchor = cards[*(touching[tightest] & placed)];
    const Vec2 aim = (cards[tightest].position - anchor.position) * random.Range(0.1f, 0.6f) +
                     Vec2{random.Range(-0.4f, 0.4f), random.Range(-0.4f, 0.4f)};
    // Rows grow downwards while positions grow upwards, hence the swapped row difference.
    std::ranges::stable_sort(options, {}, [&](Cell cell) {
      return Length(Vec2(cell.column - anchor.cell.column, anchor.cell.row - cell.row) - aim);
    });
    for (const Cell cell : options) {
      // Backtracking needs no undo, since Options reads the row and column of placed cards alone.
      cards[tightest].cell = cell;
      if (Place(placed | CardSet::Of(tightest), left - CardSet::Of(tightest))) return true;
    }
    return false;
  }

  std::vector<CardPlace>& cards;
  std::vector<CardSet> touching;
  std::vector<CardSet> related;
  // The fixed seed makes runs repeatable, and carrying on between attempts gives each one new
  // noise.
  RandomSource random{1};
  int stepsLeft = 0;
};

}  // namespace

bool EmbedInGrid(std::vector<CardPlace>& cards) {
  return Embedding(cards).Run();
}

}  // namespace torvane
