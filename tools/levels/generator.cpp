#include "levels/generator.h"

#include <map>
#include <ranges>

#include "cardtable/rules/level_list.h"
#include "engine/core/error.h"
#include "levels/bot.h"
#include "levels/dressing.h"
#include "levels/lesson.h"
#include "levels/level_check.h"
#include "levels/solver.h"

namespace torvane {
namespace {

constexpr int kRounds = 8;
constexpr int kShapesPerRound = 14;
constexpr int kDressingsPerShape = 40;
constexpr int kDealsCompared = 40;
constexpr int kDealRounds = 60;
constexpr int kGlanceGames = 20;
constexpr int kRoughGames = 150;
constexpr int kLeastHand = 6;
constexpr int kMostHand = 48;
constexpr int kEndlessHand = 80;
constexpr int kMostLeftJokers = 3;
/// A board that starts with fewer uncovered cards opens with a string of draws.
constexpr int kLeastChoices = 4;
constexpr float kCloseEnough = 0.01f;
/// Keeps a level inside its band when other deals are sampled.
constexpr float kBandMargin = 0.02f;
/// A fixed deal must be winnable with this many hand cards unplayed: the cards that the run bar adds put off
/// the ones a plan relies on, and people make mistakes.
constexpr int kSpareCards = 2;
/// Every card in a blue bonus card's reach doubles the time its proof takes.
constexpr int kBlueBonusReach = 6;

float WinRate(int number, LevelData level, int handCards, int games) {
  level.handCardCount = handCards;
  return Bot(number, level).PlayRandomDeals(games).WinRate();
}

/// Finds the size of hand pile that comes closest to the planned win rate. A board that needs only a small
/// one plays briskly, so it may be no more than `leeway` cards above the usual.
bool TuneHand(const LevelPlan& plan, LevelData& level, int leeway) {
  const int cardCount = static_cast<int>(level.map.Cards().size());
  const int usualHand = (plan.number <= kLastGentleLevel ? 22
                         : IsHardLevel(plan.number)      ? 13
                                                         : 17) +
                        cardCount / 3;
  const int mostHand = std::min(kMostHand, usualHand + leeway);
  // Most of a long hand pile goes on waiting for the last card or two. A joker ends that wait more
  // pleasantly.
  const bool mayAddJokers = plan.number > FirstLevelOf(Mechanic::LeftJoker) && !plan.introduces;
  const int mostJokers = mayAddJokers ? std::min(kMostLeftJokers, (cardCount + 2 * leeway) / 16) : 0;
  // Most boards fall so far short that a glance tells.
  while (WinRate(plan.number, level, mostHand, kGlanceGames) < plan.winRate - 0.15f ||
         WinRate(plan.number, level, mostHand, kRoughGames) < plan.winRate) {
    if (++level.bossCardCount > mostJokers) return false;
  }

  // Where more cards do not help, the board has dead ends, and buying five more would cheat the player.
  constexpr float kLeastWithEndlessHand = 0.88f;
  if (WinRate(plan.number, level, kEndlessHand, kRoughGames) < kLeastWithEndlessHand) return false;

  int low = kLeastHand, high = mostHand;
  while (low < high) {
    const int middle = (low + high) / 2;
    if (WinRate(plan.number, level, middle, kRoughGames) < plan.winRate) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }

  // The rough search ends within a few cards of the answer.
  float rate = WinRate(plan.number, level, low, kMeasuredGames);
  const int step = rate < plan.winRate ? 1 : -1;
  while (std::abs(rate - plan.winRate) > kCloseEnough && low >= kLeastHand && low <= kMostHand) {
    const float next = WinRate(plan.number, level, low + step, kMeasuredGames);
    if (step * (next - plan.winRate) > std::abs(rate - plan.winRate)) break;
    rate = next;
    low += step;
  }
  level.handCardCount = low;
  const WinBand band = WinBandOf(plan.number);
  return low <= kMostHand && rate >= band.least + kBandMargin && rate <= band.most - kBandMargin;
}

/// Deals each rank at random, as the game deals a level that has no fixed deal left, so that a fixed deal is
/// drawn from the same deals as the later tries. A deal from shuffled packs, where every rank comes as often,
/// would be far easier.
Deal RandomDeal(const LevelPlan& plan, const Board& board, RandomSource& random) {
  const auto next = [&] { return random.Range(0, kRankCount); };
  Deal deal;
  for (const MapCellCode& card : board.cards) {
    deal.fixedTableCrad.push_back(card.type == CardType::Joker ? kDealJoker : next());
  }
  std::vector<int>& hand = deal.fixedHandCrad;
  for (int i = 0; i < board.handCardCount; ++i) hand.push_back(next());

  const int firstHalf = plan.introduces ? 4 : board.handCardCount / 2 + 1;
  if (plan.mechanics.contains(Mechanic::RedBonus)) hand[random.Range(2, firstHalf)] = kDealRedBonus;
  if (plan.mechanics.contains(Mechanic::CandyBonus)) hand[random.Range(2, firstHalf)] = kDealCandyBonus;
  if (plan.mechanics.contains(Mechanic::BlueBonus)) hand[random.Range(2, 4)] = kDealBlueBonus;
  return deal;
}

/// A good deal never keeps the player drawing for long and, once the gentle levels are over, ends with the
/// hand pile running low.
float Dullness(const LevelPlan& plan, const BotRecord& record) {
  if (plan.number <= kLastGentleLevel) return record.drySpell + 0.3f * record.draws;
  if (plan.introduces) return record.drySpell;
  if (IsHardLevel(plan.number)) return record.drySpell + 0.6f * std::abs(record.handLeft - 3);
  return record.drySpell + 0.3f * std::abs(record.handLeft - 9);
}

/// The win rates that the fixed deals of a level are chosen from: no harder than its random deals, and
/// close enough to each other that hand edits of a point or two leave them within the tolerance. A deal that
/// plays at every try is only kept from being harder.
WinBand FixedDealBand(int level, float randomRate) {
  constexpr float kSpread = kDealTolerance - 0.05f;
  return {randomRate, AlwaysPlaysFirstDeal(level) ? 1 : randomRate + kSpread};
}

std::optional<Deal> FindDeal(const LevelPlan& plan, const LevelData& level, int visit, WinBand band,
                             RandomSource& random) {
  const Bot bot(plan.number, level);
  const Board board(level);
  LevelData shortHanded = level;
  shortHanded.handCardCount -= kSpareCards;
  const Board shortBoard(shortHanded);
  const auto start = [&](const Deal& deal) -> std::optional<Position> {
    Position position(shortBoard, deal, nullptr);
    // Nobody likes to start a level by drawing, and a lesson should leave something to play.
    if (position.Playable().Empty() || (visit == 1 && !PlayLesson(plan.number, position)))
      return std::nullopt;
    return position;
  };

  for (int round = 0; round < kDealRounds; ++round) {
    std::multimap<float, Deal> fair;
    for (int i = 0; i < kDealsCompared * (plan.number <= kLastGentleLevel ? 10 : 1); ++i) {
      Deal deal = RandomDeal(plan, board, random);
      if (visit == 1) PrepareLesson(plan.number, deal, random);
      if (!start(deal)) continue;
      // Most deals are far off; a glance tells.
      const float glance = bot.PlayFixedDeal(deal, visit, kGlanceGames).WinRate();
      if (glance < band.least - 0.25f || glance > band.most + 0.25f) continue;
      const BotRecord record = bot.PlayFixedDeal(deal, visit, kDealGames);
      if (record.WinRate() >= band.least && record.WinRate() <= band.most)
        fair.emplace(Dullness(plan, record), deal);
    }
    for (const auto& [dullness, deal] : fair) {
      if (ProveWinnable(*start(deal), kQuickSearch)) return deal;
    }
  }
  return std::nullopt;
}

/// An ordinary pass earns two stars and about one in five earns three.
int TargetScore(const BotRecord& record) {
  const int target = std::min({record.ScoreAt(0.02f), record.ScoreAt(0.35f) * 10 / kStarTenths[1],
                               record.ScoreAt(0.8f) * 10 / kStarTenths[2]});
  return target / 100 * 100;
}

bool Finish(const LevelPlan& plan, LevelData& level, int leeway, RandomSource& random) {
  if (!CheckBoard(level).empty()) return false;
  const Board board(level);
  const int choices = board.Uncovered(board.All()).Count();
  if (choices < kLeastChoices) return false;
  if (plan.mechanics.contains(Mechanic::BlueBonus) && choices > kBlueBonusReach) return false;
  if (!TuneHand(plan, level, leeway)) return false;

  const Bot bot(plan.number, level);
  const BotRecord record = bot.PlayRandomDeals();
  for (int visit = 1; visit <= FixedDealCount(plan.number); ++visit) {
    const auto deal = FindDeal(plan, level, visit, FixedDealBand(plan.number, record.WinRate()), random);
    if (!deal) return false;
    level.deals.push_back(*deal);
  }
  level.targetScore = TargetScore(record);
  if (AlwaysPlaysFirstDeal(plan.number)) {
    level.targetScore =
        std::min(level.targetScore, TargetScore(bot.PlayFixedDeal(level.deals.front(), 1, kDealGames)));
  }
  return std::ranges::includes(MechanicsOf(level), plan.mechanics);
}

const LevelData& ChooseCut(const Shape& shape, int cardCount, RandomSource& random) {
  std::vector<int> misfits;
  for (const LevelData& cut : shape.cuts) {
    misfits.push_back(std::abs(static_cast<int>(cut.map.Cards().size()) - cardCount) + random.Range(0, 5));
  }
  return shape.cuts[std::ranges::min_element(misfits) - misfits.begin()];
}

/// Goes through the plan's shapes, each with ever more leeway, and then through all of them again.
std::pair<const Shape*, LevelFile> MakeLevel(const LevelPlan& plan, const std::vector<LevelFile>& earlier,
                                             RandomSource random) {
  for (int round = 0; round < kRounds; ++round) {
    for (const Shape* shape : plan.shapes | std::views::take(kShapesPerRound * (round + 1))) {
      for (int attempt = 0; attempt < kDressingsPerShape; ++attempt) {
        const auto dressed = DressBoard(ChooseCut(*shape, plan.cardCount, random), plan, random);
        if (!dressed) continue;
        LevelFile level{plan.number, shape->name, *dressed};
        const int leeway = (attempt + round * kDressingsPerShape / 2) / 4;
        if (CheckVariety(level, earlier).empty() && Finish(plan, level.data, leeway, random))
          return {shape, level};
      }
    }
  }
  throw Error("no shape makes a sound level {}", plan.number);
}

/// Moves an ordinary level's win rate towards its aim a hand card at a time, and fits the target score to
/// it. False if the hand pile stays.
bool RetuneHand(int number, LevelData& level) {
  const WinBand aim = OrdinaryAim(number);
  const auto miss = [&](int hand) {
    const float rate = WinRate(number, level, hand, kMeasuredGames);
    return std::max({aim.least - rate, rate - aim.most, 0.0f});
  };
  int hand = level.handCardCount;
  float least = miss(hand);
  if (least == 0) return false;
  // More hand cards win more often.
  const int step = WinRate(number, level, hand, kMeasuredGames) > aim.most ? -1 : 1;
  for (int next = hand + step; least > 0 && next >= kLeastHand && next <= kMostHand; next += step) {
    const float now = miss(next);
    if (now >= least) break;
    least = now;
    hand = next;
  }
  if (hand == level.handCardCount) return false;
  level.handCardCount = hand;
  level.targetScore = TargetScore(Bot(number, level).PlayRandomDeals());
  return true;
}

}  // namespace

bool Redeal(int number, LevelData& level, std::uint64_t seed) {
  // Their one deal is every player's first impression, and plays at every try.
  if (AlwaysPlaysFirstDeal(number)) return true;
  if (KindOf(number) == LevelKind::Ordinary && RetuneHand(number, level)) level.deals.clear();
  LevelPlan plan{number};
  plan.mechanics = MechanicsOf(level);
  plan.introduces =
      std::ranges::any_of(plan.mechanics, [&](Mechanic m) { return FirstLevelOf(m) == number; });
  const Bot bot(number, level);
  const WinBand band = FixedDealBand(number, bot.PlayRandomDeals().WinRate());
  RandomSource random(seed ^ static_cast<std::uint64_t>(number));
  std::vector<Deal> deals;
  for (int visit = 1; visit <= FixedDealCount(number); ++visit) {
    if (visit <= std::ssize(level.deals) && !level.deals[visit - 1].IsRandom()) {
      const float rate = bot.PlayFixedDeal(level.deals[visit - 1], visit, kDealGames).WinRate();
      if (rate >= band.least && rate <= band.most) {
        deals.push_back(level.deals[visit - 1]);
        continue;
      }
    }
    const auto deal = FindDeal(plan, level, visit, band, random);
    if (!deal) return false;
    deals.push_back(*deal);
  }
  level.deals = std::move(deals);
  return true;
}

void GenerateLevels(const std::vector<Shape>& shapes, std::uint64_t seed, int last,
                    const std::function<void(const LevelFile&)>& onLevel) {
  RandomSource seeds(seed);
  Curve curve(shapes, seeds.Next());
  std::vector<LevelFile> levels;
  while (std::ssize(levels) < last) {
    auto [shape, level] = MakeLevel(curve.PlanNext(), levels, RandomSource(seeds.Next()));
    curve.Use(*shape);
    onLevel(levels.emplace_back(std::move(level)));
  }
}

}  // namespace torvane
