/*
 * Plays a level without a scene, on sets of card numbers. Board works out once which cards cover
 * and hold each other; Position points to it, so the Board must outlive its Positions. Whether a
 * pick or a bonus card removes it, a table card leaves through Take, and a hand card is turned by
 * TurnHandCard. These two keep the open card, run and kelp in step.
 */
#include "levels/simulation.h"

namespace torvane {
namespace {

int RandomRank(RandomSource* luck) {
  return luck ? luck->Range(0, kRankCount) : kUnknownValue;
}

}  // namespace

Board::Board(const LevelData& level)
    : goals{level.targetCombo, level.TargetCard(), level.BlueCardCount()},
      chainMax(level.chainMax),
      kelpMax(level.kelpMax),
      handCardCount(level.handCardCount),
      bossCardCount(level.bossCardCount) {
  // A card's number is its place in this list, and all sets and vectors here use it. The binary
  // search below needs the list in ascending order.
  const std::vector<Cell> cells = level.map.Cards();
  above.resize(cells.size());
  beneath.resize(cells.size());
  for (int i = 0; i < std::ssize(cells); ++i) {
    const MapCellCode& card = cards.emplace_back(MapCellCode::Decode(level.map.At(cells[i])));
    byType[Index(card.type)].Add(i);
    if (card.gold) gold.Add(i);
    if (card.blue) blue.Add(i);
    if (HasArrow(card.type)) arrows.Add(i);
    if (card.type == CardType::Key) keys[card.group].Add(i);
    if (card.type == CardType::Lock) locks[card.group].Add(i);
    if (IsMoss(card.type)) moss[card.group].Add(i);
    if (IsVine(card.type)) vines[card.group].Add(i);
    for (const Cell cell : level.map.CardsBeneath(cells[i])) {
      const int lower = static_cast<int>(std::ranges::lower_bound(cells, cell) - cells.begin());
      beneath[i].Add(lower);
      above[lower].Add(i);
    }
  }
  // Has to follow the loop, since it reads the finished covers, keys and moss.
  needed = NeededFor(gold | blue);
}

CardSet Board::Uncovered(CardSet onTable) const {
  CardSet result;
  for (const int card : onTable) {
    if (!above[card].Meets(onTable)) result.Add(card);
  }
  return result;
}

// Adds a layer of conditions per pass until a pass adds nothing. A gold lock under card 5 first
// brings in card 5 and the keys of its group, then whatever covers those.
CardSet Board::NeededFor(CardSet wanted) const {
  for (CardSet before; before != wanted;) {
    before = wanted;
    for (const int card : before) {
      wanted |= above[card];
      if (cards[card].type == CardType::Lock) wanted |= keys[cards[card].group];
      if (IsVine(cards[card].type)) wanted |= moss[cards[card].group];
    }
  }
  return wanted;
}

// Clears the table in rounds: each takes the uncovered cards that are neither held nor spared,
// until a round takes none.
CardSet Board::Reachable(CardSet spared) const {
  CardSet onTable = All();
  for (CardSet before; before != onTable;) {
    before = onTable;
    onTable = onTable - (Uncovered(onTable) - Held(onTable) - spared);
  }
  return All() - onTable;
}

CardSet Board::Held(CardSet onTable) const {
  CardSet held;
  for (int group = 0; group < kKeyGroupCount; ++group) {
    // One taken key opens every lock of its group; a group without keys stays shut.
    if ((keys[group] - onTable).Empty()) held |= locks[group];
  }
  for (int group = 0; group < kMossGroupCount; ++group) {
    // Vines open only when all moss of their group is gone, and never if the group has none.
    if (moss[group].Empty() || moss[group].Meets(onTable)) held |= vines[group];
  }
  return held;
}

Position::Position(const Board& board, const Deal& deal, RandomSource* luck)
    : board(&board),
      onTable(board.All()),
      uncovered(board.Uncovered(onTable)),
      bandaged(board.OfType(CardType::Bandage)),
      leftJokers(board.bossCardCount),
      kelp(board.kelpMax) {
  for (const int card : onTable) {
    const CardType type = board.cards[card].type;
    if (deal.IsRandom()) {
      values[card] = type == CardType::Joker ? kJokerValue : RandomRank(luck);
    } else {
      values[card] = ApplyDealValue(type, deal.fixedTableCrad[card], 0).value;
    }
    if (luck && luck->Range(0, 2) == kBlueBonusColor) blueBonusTargets.Add(card);
  }
  // Filled from the last card to the first, so that card 0 ends on top. With 5 hand cards and 3
  // fixed ones, cards 4 and 3 are random and 2, 1, 0 come from the deal.
  for (int i = std::min(board.handCardCount, kHandCapacity) - 1; i >= 0; --i) {
    if (i < std::ssize(deal.fixedHandCrad)) {
      const DealtCard card = ApplyDealValue(CardType::Hand, deal.fixedHandCrad[i], 0);
      PushHand(card.value, card.type);
    } else {
      PushHand(RandomRank(luck));
    }
  }
  // Counts like any other draw: the arrows step once before the player's first move.
  Draw(luck);
}

CardSet Position::Playable() const {
  CardSet fitting;
  for (const int card : uncovered) {
    if (RanksMatch(values[card], open)) fitting.Add(card);
  }
  if (fitting.Empty()) return fitting;
  if (ChainLinks(board->chainMax, run) > 0) fitting = fitting - board->OfType(CardType::Chain);
  if (kelp > 0) fitting = fitting - board->OfType(CardType::Kelp);
  return fitting - board->Held(onTable);
}

void Position::Play(Move move, RandomSource* luck) {
  switch (move.kind) {
    case Move::Pick: Tap(move.card, luck); break;
    case Move::Draw: Draw(luck); break;
    case Move::LeftJoker:
      --leftJokers;
      open = kJokerValue;
      break;
    case Move::SaveSlot:
      if (saved != kNoOpenValue) {
        open = std::exchange(saved, kNoOpenValue);
      } else if (handCount > 0) {
        // Saved before the turn, which overwrites the open card.
        saved = open;
        TurnHandCard(0);
      }
      break;
  }
}

Outcome Position::Result() const {
  return CheckEnd(done, board->goals, handCount > 0 || leftJokers > 0 || !Playable().Empty(),
                  onTable.Count());
}

int Position::PassScore() const {
  int total = score + leftJokers * kLeftoverJokerScore + handCount * kLeftoverCardScore;
  for (const int card : onTable) total += LeftoverTableScore(board->cards[card].type);
  return total;
}

void Position::PushHand(int value, CardType type) {
  if (handCount == kHandCapacity) return;
  hand[handCount++] = {static_cast<std::int8_t>(value), static_cast<std::int8_t>(type)};
}

void Position::Tap(int card, RandomSource* luck) {
  // The first tap only unwraps: the card stays on the table, and a hand card is turned with the
  // run kept.
  if (bandaged.Has(card)) {
    bandaged.Remove(card);
    if (handCount > 0) TurnHandCard(run);
    return;
  }
  Take(card, false);
  if (board->cards[card].type == CardType::Leaf) AddHandCards(kLeafBonusCards, luck);
}

void Position::Take(int card, bool byEffect) {
  const MapCellCode& code = board->cards[card];
  // The card has to leave onTable first, or it would still count as covering the cards below.
  onTable.Remove(card);
  uncovered.Remove(card);
  bandaged.Remove(card);
  for (const int lower : board->beneath[card] & onTable) {
    if (!board->above[lower].Meets(onTable)) uncovered.Add(lower);
  }
  open = values[card];  // NOLINT(bugprone-signed-char-misuse): a small number, not a character.
  SetRun(run + 1);
  kelp = KelpAfter(kelp, -1, board->kelpMax);
  done.blue += code.blue;
  // The order matters to the score: run and done.blue already include this card, done.gold does
  // not yet. The level's first gold card is scored with done.gold at 0.
  score += byEffect ? EffectScore(code.gold, run) : PickScore(code.gold, run, done.gold, done.blue);
  done.gold += code.gold;
}

void Position::Draw(RandomSource* luck) {
  const int underneath = open;
  const CardType type = TurnHandCard(0);
  if (!IsBonusCard(type)) return;

  // A bonus card leaves the used pile before it acts.
  open = underneath;
  if (type == CardType::CandyBonus) {
    AddHandCards(kCandyBonusCards, luck);
  } else {
    // The set is fixed before the first card goes, so cards uncovered by the effect stay.
    TakeByEffect(type == CardType::RedBonus ? uncovered : uncovered & blueBonusTargets);
  }
}

CardType Position::TurnHandCard(int newRun) {
  const HandCard card = hand[--handCount];
  ++draws;
  open = card.value;
  SetRun(newRun);
  kelp = KelpAfter(kelp, 1, board->kelpMax);
  // Covered arrows step too, so an arrow's rank follows from its dealt value and the number of
  // draws.
  for (const int arrow : board->arrows& onTable) {
    values[arrow] = StepRank(values[arrow], board->cards[arrow].upDown);
  }
  return static_cast<CardType>(card.type);
}

void Position::TakeByEffect(CardSet cards) {
  // Goes from the highest number down, so taking cards 3 and 7 leaves the value of 3 open.
  for (int card = board->Size() - 1; card >= 0; --card) {
    if (cards.Has(card)) Take(card, true);
  }
}

void Position::AddHandCards(int count, RandomSource* luck) {
  for (int i = 0; i < count; ++i) PushHand(RandomRank(luck));
}

void Position::SetRun(int newRun) {
  run = newRun;
  done.run = RunTargetProgress(done.run, run, board->goals.run);
}

}  // namespace torvane
