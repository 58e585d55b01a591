/*
 * Measures a level by playing it many times with a planning player and averaging the results. The
 * public methods settle the deal and the series for PlaySeries, which plays each game to its end.
 * For every move, Choose scores the playable cards through Worth, a search a few cards deep, and
 * turns to the piles when no card is worth taking.
 */
#include "levels/bot.h"

#include "levels/card_overlap.h"
#include "levels/lesson.h"

namespace torvane {
namespace {

constexpr int kLookAhead = 7;
constexpr int kCardsPerJoker = 3;
constexpr int kWin = 10000;
constexpr int kLoss = -10000;

}  // namespace

int BotRecord::ScoreAt(float share) const {
  // Needs `scores` sorted. The index is rounded down: with 5 scores, a share of 0.5 reads index 2,
  // and a share of 1 reads the last.
  return scores.empty() ? 0 : scores[static_cast<std::size_t>(share * static_cast<float>(scores.size() - 1))];
}

Bot::Bot(int number, const LevelData& level) : number(number), board(level) {
  for (const int card : RanksInView(BoardGeometry(level).cards)) {
    if (!board.cards[card].faceDown) onShow.Add(card);
  }
}

BotRecord Bot::PlayRandomDeals(int games) const {
  return PlaySeries({}, false, games);
}

BotRecord Bot::PlayFixedDeal(const Deal& deal, int visit, int games) const {
  return PlaySeries(deal, visit == 1, games);
}

BotRecord Bot::PlayVisit(const LevelData& level, int visit, int games) const {
  const Deal deal = level.DealFor(number, visit);
  // Each random visit gets games of its own.
  if (deal.IsRandom()) return PlaySeries(deal, false, games, visit);
  return PlayFixedDeal(deal, visit, games);
}

BotRecord Bot::PlaySeries(const Deal& deal, bool withLesson, int games, int series) const {
  BotRecord record{games};
  // The series number goes into the upper 32 bits, so the random visits of one level start from
  // different seeds.
  RandomSource seeds(number + (static_cast<std::uint64_t>(series) << 32));
  for (int game = 0; game < games; ++game) {
    // Each game has a source of its own, so the amount of chance one game uses does not shift the
    // games after it.
    RandomSource luck(seeds.Next());
    Position position(board, deal, &luck);
    if (withLesson) PlayLesson(number, position);
    int longestSpell = 0;
    for (int spell = 0; position.Result() == Outcome::Playing;) {
      const Move move = Choose(position, luck);
      spell = move.kind == Move::Draw ? spell + 1 : 0;
      longestSpell = std::max(longestSpell, spell);
      position.Play(move, &luck);
    }
    record.draws += static_cast<float>(position.draws) / games;
    record.drySpell += static_cast<float>(longestSpell) / games;
    record.handLeft += static_cast<float>(position.handCount + kCardsPerJoker * position.leftJokers) / games;
    if (position.Result() == Outcome::Passed) record.scores.push_back(position.PassScore());
  }
  std::ranges::sort(record.scores);
  return record;
}

Move Bot::Choose(const Position& position, RandomSource& luck) const {
  const bool hasPiles = position.handCount > 0 || position.leftJokers > 0;
  // While a pile is left, a card must be worth more than 0, which rules out just the losing ones,
  // as they stay near -10000. With both piles empty, the bar drops to -20000, so even a losing
  // card is played.
  int best = hasPiles ? 0 : 2 * kLoss;
  int choice = -1;
  for (const int card : position.Playable()) {
    const int worth = Worth(position, card, onShow | position.uncovered, kLookAhead) + luck.Range(0, 6);
    if (worth > best) {
      best = worth;
      choice = card;
    }
  }
  if (choice >= 0) return Move::PickOf(choice);
  return {position.handCount == 0 || WantsJoker(position) ? Move::LeftJoker : Move::Draw};
}

/// What tapping `card` gains, with the best run that can follow it through the `known` cards.
int Bot::Worth(const Position& position, int card, CardSet known, int depth) const {
  // The card that a bandage draws is a surprise, so planning ends there.
  if (position.bandaged.Has(card)) return board.needed.Has(card) ? 9 : 1;

  Position next = position;
  next.Play(Move::PickOf(card));
  const Outcome outcome = CheckEnd(next.done, board.goals, true, 0);
  if (outcome != Outcome::Playing) return outcome == Outcome::Passed ? kWin : kLoss;

  int worth = (board.needed.Has(card) ? 10 : 3) + 5 * (next.uncovered - position.uncovered).Count() +
              (board.beneath[card] & next.onTable).Count();
  const CardType type = board.cards[card].type;
  if (type == CardType::Chain || type == CardType::Kelp || type == CardType::Leaf) worth += 30;
  if (type == CardType::Key || IsMoss(type)) worth += 8;
  // A joker is worth most once the run has nowhere else to go.
  if (type == CardType::Joker) worth = 1;

  // Starting from 0, a bad follow-up costs nothing, as the run may end here. `known` stays the
  // same all the way down, so a face-down card that the plan uncovers is not read ahead of time.
  int follow = 0;
  if (depth > 1 && type != CardType::Joker) {
    for (const int other : next.Playable() & known) {
      follow = std::max(follow, Worth(next, other, known, depth - 1));
    }
  }
  return worth + follow;
}

/// A joker is kept for the end unless it carries a run on to the run target or to a waiting blocker.
bool Bot::WantsJoker(const Position& position) const {
  if (position.leftJokers == 0 || position.open == kJokerValue) return false;
  const CardSet waiting = position.uncovered & board.needed;
  // With a run target of 6 still unmet, a run of 4 is enough to spend the joker.
  return (position.done.run < board.goals.run && position.run >= board.goals.run - 2) ||
         (waiting.Meets(board.OfType(CardType::Chain)) && ChainLinks(board.chainMax, position.run) == 0) ||
         (waiting.Meets(board.OfType(CardType::Kelp)) && position.kelp == 0);
}

}  // namespace torvane
