#include "levels/dressing.h"

#include "cardtable/rules/board_geometry.h"
#include "levels/card_overlap.h"
#include "levels/simulation.h"

namespace torvane {
namespace {

/// A goal or a blocker that shows less of itself than this would go unnoticed.
constexpr float kLeastInView = 0.24f;

/// How the covered cards are dealt.
enum class Faces { Down, Up, Striped, MarkedUp };

class Dresser {
 public:
  Dresser(const LevelData& bare, const LevelPlan& plan, RandomSource& random)
      : plan(plan),
        random(random),
        level(bare),
        board(bare),
        places(BoardGeometry(bare).cards),
        cards(board.cards),
        plain(board.All()),
        top(board.Uncovered(plain)) {
    for (const int card : board.All())
      before.push_back(board.NeededFor(CardSet::Of(card)) - CardSet::Of(card));
  }

  std::optional<LevelData> Run() {
    for (const int card : board.All()) {
      if (ShareInView(places, card) >= kLeastInView) inView.Add(card);
    }
    PlaceGold();
    for (const Mechanic mechanic : plan.mechanics) Add(mechanic);
    if (crowded) return std::nullopt;
    TurnFaceDown();
    for (const int card : board.All()) level.map.Set(places[card].cell, cards[card].Encode().value());
    return level;
  }

 private:
  bool Chance(int percent) { return random.Range(0, 100) < percent; }

  /// One pair of a blocker on a small board or a first meeting, and up to three later.
  int Pairs() {
    return plan.introduces ? 1 : random.Range(1, 2 + std::min(board.Size() / 20, 1 + plan.number / 150));
  }

  /// The card in the mirrored place, if there is one.
  CardSet TwinOf(int card) const {
    const Vec2 mirrored{-places[card].position.x, places[card].position.y};
    for (const int other : board.All()) {
      if (Length(places[other].position - mirrored) < 0.3f) return CardSet::Of(other);
    }
    return {};
  }

  /// The cards that take from `least` to `most` others to uncover.
  CardSet AtDepth(int least, int most) const {
    CardSet found;
    for (const int card : board.All()) {
      if (before[card].Count() >= least && before[card].Count() <= most) found.Add(card);
    }
    return found;
  }

  CardSet Shallow(int most) const { return plan.introduces ? top : AtDepth(0, most); }

  /// Those that can be taken while `blockers` stay.
  CardSet FreeOf(CardSet blockers) const {
    CardSet found;
    for (const int card : board.All() - blockers) {
      if (!before[card].Meets(blockers)) found.Add(card);
    }
    return found;
  }

  /// Gives `code` to `count` plain cards out of `choice`, in mirrored pairs where it can.
  CardSet Mark(CardSet choice, int count, MapCellCode code) {
    CardSet marked;
    choice = choice & plain & inView;
    while (marked.Count() < count && !choice.Empty()) {
      CardSet rest = choice;
      for (int skip = random.Range(0, choice.Count()); skip > 0; --skip) ++rest;
      marked.Add(*rest);
      if (marked.Count() < count) marked |= TwinOf(*rest) & choice;
      choice = choice - marked;
    }
    for (const int card : marked) cards[card] = code;
    plain = plain - marked;
    crowded |= marked.Empty();
    return marked;
  }

  /// Each gold card goes where it makes the most of the board necessary.
  void PlaceGold() {
    const int most = plan.mechanics.contains(Mechanic::BlueCard) ? kMaxGoalCards - 1 : kMaxGoalCards;
    const int wanted = random.Range(2, board.Size() < 24 ? 3 : 5);
    // Gold at the very bottom of a peak makes for a long wait on one card, so it often lies a little higher.
    const int lowestLayer = random.Range(0, 3);
    CardSet choice;
    for (const int card : inView - top) {
      if (places[card].cell.layer >= lowestLayer) choice.Add(card);
    }
    crowded |= choice.Count() < 2;
    while (gold.Count() < most) {
      int best = -1, bestGain = -1;
      for (const int card : choice - gold) {
        const int added = ((before[card] | CardSet::Of(card)) - needed).Count();
        const bool balanced =
            TwinOf(card).Meets(gold) || (TwinOf(card).Has(card) && wanted - gold.Count() == 1);
        const int gain =
            100 * added + 40 * balanced + std::min(before[card].Count(), 12) + random.Range(0, 8);
        if (gain <= bestGain) continue;
        best = card;
        bestGain = gain;
      }
      if (best < 0) break;
      const int added = (before[best] - needed).Count() + !needed.Has(best);
      const int worthwhile = gold.Count() < 4 ? 2 : board.Size() / 5;
      if (gold.Count() >= wanted && added < worthwhile && !TwinOf(best).Meets(gold)) break;
      gold |= Mark(CardSet::Of(best), 1, {.gold = true});
      needed = board.NeededFor(gold);
    }
  }

  /// Now and then a gold card carries the blocker too.
  CardSet MarkGold(MapCellCode code, int percent) {
    code.gold = true;
    if (plan.introduces || !Chance(percent)) return {};
    CardSet marked;
    for (const int card : gold) {
      if (marked.Empty() && cards[card].type == CardType::Normal)
        marked = (TwinOf(card) & gold) | CardSet::Of(card);
    }
    for (const int card : marked) cards[card] = code;
    return marked;
  }

  /// Blockers that stay shut until their `openers` are taken, which lie elsewhere and not too near the top.
  void AddHeldCards(MapCellCode held, MapCellCode opener, int openers) {
    CardSet blockers = HasArrow(held.type) ? CardSet{} : MarkGold(held, 30);
    if (blockers.Empty() || Chance(50)) blockers |= Mark(needed & Shallow(8), 2, held);
    const CardSet free = FreeOf(blockers);
    const CardSet buried = free & plain & inView & AtDepth(1, 10);
    Mark(plan.introduces ? free & top : buried.Count() >= openers ? buried : free, openers, opener);
  }

  void AddLocks() {
    const int first = plan.introduces ? 0 : random.Range(0, kKeyGroupCount);
    for (int i = Pairs() - 1; i >= 0; --i) {
      const int group = (first + i) % kKeyGroupCount;
      AddHeldCards({.type = CardType::Lock, .group = group}, {.type = CardType::Key, .group = group},
                   Chance(30) ? 2 : 1);
    }
  }

  void AddVines(CardType vine, CardType moss) {
    const int first = random.Range(0, kMossGroupCount);
    for (int i = std::min(Pairs(), kMossGroupCount) - 1; i >= 0; --i) {
      const int group = (first + i) % kMossGroupCount;
      const auto code = [&](CardType type) {
        return MapCellCode{.type = type, .group = group, .upDown = HasArrow(type) ? random.Range(0, 2) : 0};
      };
      const MapCellCode held = code(vine);
      AddHeldCards(held, code(moss), 2);
    }
  }

  void Add(Mechanic mechanic) {
    switch (mechanic) {
      case Mechanic::TableJoker:
        Mark(plan.introduces ? top : AtDepth(1, 9), std::min(Pairs(), 2), {.type = CardType::Joker});
        break;
      case Mechanic::LeftJoker: level.bossCardCount = Pairs(); break;
      case Mechanic::Lock: AddLocks(); break;
      case Mechanic::SaveSlot: level.isUseSave = true; break;
      case Mechanic::Bandage:
        MarkGold({.type = CardType::Bandage}, 25);
        Mark(needed & Shallow(8), 2 * Pairs(), {.type = CardType::Bandage});
        break;
      case Mechanic::UpDown:
        for (const int arrow : {kArrowUp, kArrowDown}) {
          Mark(needed & Shallow(6), Pairs(), {.type = CardType::UpDown, .upDown = arrow});
        }
        break;
      case Mechanic::RunTarget:
        level.targetCombo = plan.introduces ? 4 : random.Range(4, 5 + board.Size() / 15);
        break;
      case Mechanic::Vine: AddVines(CardType::Vine, CardType::Moss); break;
      case Mechanic::MossUpDown: AddVines(CardType::Vine, CardType::MossUpDown); break;
      case Mechanic::VineUpDown: AddVines(CardType::VineUpDown, CardType::Moss); break;
      // Chains and kelp lie near the top: they open only while there are other cards left to play.
      case Mechanic::Chain:
        level.chainMax = plan.introduces ? 2 : random.Range(2, kMaxChain + 1);
        Mark(Shallow(2), random.Range(1, 3), {.type = CardType::Chain});
        break;
      case Mechanic::Kelp:
        level.kelpMax = plan.introduces ? 2 : random.Range(2, kMaxKelp + 1);
        Mark(Shallow(2), random.Range(1, 3), {.type = CardType::Kelp});
        break;
      case Mechanic::BlueCard: {
        // Off the way to the gold, a blue card is a real detour.
        const CardSet aside = (plain & inView) - needed;
        Mark(aside.Empty() || plan.introduces ? Shallow(14) : aside,
             std::min(2, kMaxGoalCards - gold.Count()), {.blue = true});
        break;
      }
      case Mechanic::Leaf:
        Mark(plan.introduces ? top : AtDepth(2, 12), std::min(Pairs(), 2), {.type = CardType::Leaf});
        break;
      // These lie in the hand pile of the fixed deals.
      case Mechanic::RedBonus:
      case Mechanic::CandyBonus:
      case Mechanic::BlueBonus: break;
    }
  }

  void TurnFaceDown() {
    constexpr Faces kMix[] = {Faces::Down,     Faces::Down,    Faces::Down,    Faces::MarkedUp,
                              Faces::MarkedUp, Faces::Striped, Faces::Striped, Faces::Up};
    Faces faces = kMix[random.Range(0, std::ssize(kMix))];
    // Faces without their ranks tell nothing, and make it hard to see which cards are free.
    const bool readable = 5 * RanksInView(places).Count() >= 4 * board.Size();
    if (faces != Faces::Down && !readable) faces = Faces::MarkedUp;
    if (plan.introduces || plan.number < FirstLevelOf(Mechanic::TableJoker)) faces = Faces::MarkedUp;
    for (const int card : board.All() - top) {
      cards[card].faceDown = faces == Faces::Down || (faces == Faces::MarkedUp && plain.Has(card)) ||
                             (faces == Faces::Striped && places[card].cell.layer % 2 == 1);
    }
  }

  const LevelPlan& plan;
  RandomSource& random;
  LevelData level;
  const Board board;
  const std::vector<CardPlace> places;
  std::vector<MapCellCode> cards;
  std::vector<CardSet> before;
  CardSet plain, top, inView, gold, needed;
  bool crowded = false;
};

}  // namespace

std::optional<LevelData> DressBoard(const LevelData& bare, const LevelPlan& plan, RandomSource& random) {
  return Dresser(bare, plan, random).Run();
}

}  // namespace torvane
