/*
 * Judges finished or half-made levels and returns what is wrong as a list of sentences, empty when
 * all is well. CheckBoard looks at the board alone, so the generator can call it before the hand
 * pile and deals are settled. CheckLevel adds the mechanics, each fixed deal and the win rates and
 * scores that the bot reaches, while CheckVariety compares a level with the earlier ones. The
 * checks append to one shared list and mostly carry on after a fault, so one call can report
 * several.
 */
#include "levels/level_check.h"

#include <fmt/core.h>

#include "cardtable/rules/level_list.h"
#include "cardtable/rules/level_reader.h"
#include "engine/core/error.h"
#include "levels/bot.h"
#include "levels/card_overlap.h"
#include "levels/curve.h"
#include "levels/lesson.h"
#include "levels/solver.h"

namespace torvane {
namespace {

constexpr float kMaxAngle = 90;
constexpr int kLeastNeededPercent = 70;

template <class... Args>
void Require(Faults& faults, bool holds, fmt::format_string<Args...> fault, Args&&... args) {
  if (!holds) faults.push_back(fmt::format(fault, std::forward<Args>(args)...));
}

void CheckLooks(const LevelData& level, const Board& board, Faults& faults) {
  // The error becomes a fault here, so that the checks below still run.
  try {
    RequireBoardOnScreen(level);
  } catch (const Error& error) {
    faults.push_back(error.what());
  }
  const BoardGeometry geometry(level);

  // Three views of the same cards: what the grid says covers, what overlaps at all in the picture,
  // and what overlaps clearly. The grid must include every overlap seen and claim none that is
  // hard to see.
  const std::vector<CardSet> covering = CardsBefore(board.above);
  const std::vector<CardSet> touching = CardsBefore(CardsOver(geometry.cards, 0));
  const std::vector<CardSet> clear = CardsBefore(CardsOver(geometry.cards, kClearOverlap));
  for (const int card : board.All()) {
    for (const int upper : touching[card] - covering[card]) {
      Require(faults, false, "card {} overlaps card {} without covering it", upper, card);
    }
    for (const int upper : covering[card] - clear[card]) {
      Require(faults, false, "card {} covers card {} without clearly overlapping it", upper, card);
    }
    // The remainder folds full turns away: 350 degrees counts as -10 and passes, 100 stays 100 and
    // fails.
    Require(faults, std::abs(std::remainder(geometry.cards[card].angle, 360.0f)) <= kMaxAngle,
            "card {} stands on its head", card);
  }
}

void CheckGoals(const Board& board, Faults& faults) {
  Require(faults, (board.gold | board.blue).Count() <= kMaxGoalCards, "more than five gold and blue cards");
  Require(faults, board.Reachable() == board.All(), "a lock or a vine can never be opened");
  // One gold card that can be held back until every blue card is taken is enough, so the results
  // are joined with "or". Without gold cards there is nothing to wait for.
  bool blueComesFirst = board.gold.Empty();
  for (const int last : board.gold)
    blueComesFirst |= (board.blue - board.Reachable(CardSet::Of(last))).Empty();
  Require(faults, blueComesFirst, "a blue card cannot be taken before the last gold card");
  // Whole numbers keep the limit exact: of 40 cards, 28 needed gives 2800 >= 2800 and passes, 27
  // fails.
  Require(faults, board.gold.Empty() || 100 * board.needed.Count() >= kLeastNeededPercent * board.Size(),
          "the goals need only {} of the {} cards", board.needed.Count(), board.Size());
}

void CheckMechanics(int number, const LevelData& level, Faults& faults) {
  const Mechanics mechanics = MechanicsOf(level);
  for (const Mechanic mechanic : EnumValues<Mechanic>()) {
    const int first = FirstLevelOf(mechanic);
    Require(faults, number >= first || !mechanics.contains(mechanic), "{} comes before level {}",
            EnumName(mechanic), first);
    // The set must equal this one mechanic, so two mechanics can never share a first level.
    Require(faults, number != first || mechanics == Mechanics{mechanic}, "{} must enter here, alone",
            EnumName(mechanic));
  }
}

void CheckDeal(int number, const LevelData& level, const Board& board, int visit, Faults& faults) {
  const Deal& deal = level.deals[visit - 1];
  // A random deal has no fixed values to look up, so the checks below would not apply.
  if (deal.IsRandom()) return Require(faults, false, "deal {} is not fixed", visit);
  for (const int card : board.All()) {
    Require(faults, board.OfType(CardType::Joker).Has(card) == (deal.fixedTableCrad[card] == kDealJoker),
            "deal {}: the joker value and the joker cells disagree at card {}", visit, card);
  }
  Require(faults, !IsBonusCard(ApplyDealValue(CardType::Hand, deal.fixedHandCrad.front(), 0).type),
          "deal {} starts with a bonus card", visit);
  Position position(board, deal, nullptr);
  // The lesson plays its moves on this same position, so for the first deal the proof below starts
  // where those moves end. Later visits skip the lesson and are proved from the opening.
  Require(faults, visit > 1 || PlayLesson(number, position), "deal 1 does not teach the level's lesson");
  Require(faults, ProveWinnable(position), "deal {}: no way to win was found", visit);
}

void CheckDifficulty(int number, const LevelData& level, Faults& faults) {
  const Bot bot(number, level);
  const BotRecord record = bot.PlayRandomDeals();
  const WinBand band = WinBandOf(number);
  Require(faults, record.WinRate() >= band.least && record.WinRate() <= band.most,
          "the bot wins {:.0f}%, outside {:.0f}% to {:.0f}%", 100 * record.WinRate(), 100 * band.least,
          100 * band.most);

  // The starting values lie at the far ends, so the first deal replaces both. The average is
  // compared with random deals, which lets a single deal be harder than they are; the 0.001 below
  // absorbs rounding.
  float easiest = 0, hardest = 1, fixedRate = 0;
  for (int visit = 1; visit <= std::ssize(level.deals); ++visit) {
    const float rate = bot.PlayFixedDeal(level.deals[visit - 1], visit, kDealGames).WinRate();
    easiest = std::max(easiest, rate);
    hardest = std::min(hardest, rate);
    fixedRate += rate / static_cast<float>(level.deals.size());
  }
  Require(faults, fixedRate + 0.001f >= record.WinRate(), "the fixed deals are harder than random ones");
  Require(faults, easiest - hardest <= kDealTolerance + 0.001f,
          "the bot wins {:.0f}% to {:.0f}% of the fixed deals' games, more than {:.0f} points apart",
          100 * hardest, 100 * easiest, 100 * kDealTolerance);

  // TargetScore in the generator aims at the shares 0.02, 0.35 and 0.8 for one, two and three
  // stars. The shares here are larger, which leaves some room when the scores are measured again.
  const auto stars = [&](float share) { return StarsForScore(record.ScoreAt(share), level.targetScore); };
  Require(faults, stars(0.05f) >= 1, "over 5% of the bot's passes earn no star");
  Require(faults, stars(0.5f) >= 2, "the bot's median pass earns fewer than two stars");
  Require(faults, stars(1) == kMaxStars, "the bot never earns three stars");
}

}  // namespace

int FixedDealCount(int level) {
  return AlwaysPlaysFirstDeal(level) ? 1 : kFixedDeals;
}

Faults CheckBoard(const LevelData& level) {
  Faults faults;
  const Board board(level);
  CheckGoals(board, faults);
  CheckLooks(level, board, faults);
  return faults;
}

Faults CheckLevel(int number, const LevelData& level) {
  Faults faults = CheckBoard(level);
  CheckMechanics(number, level, faults);
  // A wrong count does not stop the check: the loop below goes by the deals that are there.
  Require(faults, std::ssize(level.deals) == FixedDealCount(number), "{} fixed deals instead of {}",
          level.deals.size(), FixedDealCount(number));
  const Board board(level);
  for (int visit = 1; visit <= std::ssize(level.deals); ++visit)
    CheckDeal(number, level, board, visit, faults);
  CheckDifficulty(number, level, faults);
  return faults;
}

Faults CheckVariety(const LevelFile& level, const std::vector<LevelFile>& earlier) {
  Faults faults;
  for (const LevelFile& other : earlier) {
    // Skips the level itself and later ones, so the whole list of levels may be passed in.
    if (other.number >= level.number) continue;
    Require(faults, other.data.map != level.data.map, "the same grid as level {}", other.number);
    // A level without a shape name is exempt, and a gap of exactly kShapeRest is still too short.
    // The grid comparison above has no such limit and holds at any distance.
    Require(faults,
            level.shape.empty() || other.shape != level.shape || level.number - other.number > kShapeRest,
            "the same shape as level {}", other.number);
  }
  return faults;
}

}  // namespace torvane
