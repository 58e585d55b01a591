/*
 * Plans levels one after another: how hard each should be, how many cards and which mechanics it
 * has, and which board shapes suit it. PlanNext takes the level's number from the length of
 * `history`, so Use has to be called once after each plan, before the next is made. The random
 * source, `lastSeen` and `history` carry over, so a plan depends on those before it.
 */
#include "levels/curve.h"

#include "cardtable/rules/level_list.h"
#include "engine/core/error.h"
#include "levels/lesson.h"

namespace torvane {
namespace {

/// For this many levels after its first, a mechanic is practised on every other one.
constexpr int kPracticeLevels = 4;
/// The boards of the first levels, which every player sees, in order.
constexpr std::string_view kOpeningShapes[] = {"three-tents", "four-tents", "twin-hills", "hand-of-cards",
                                               "bow",         "kite",       "molehills",  "pyramid",
                                               "three-peaks", "gate"};

// Needs at least two points, in rising x. The search stops at the last point, so a level beyond
// the ends follows the nearest line onwards. In UsualCardCount, level 40 lies halfway between 20
// and 60 and gives 23 cards.
float Interpolate(std::initializer_list<Vec2> points, int level) {
  const auto x = static_cast<float>(level);
  const Vec2* next = std::find_if(points.begin() + 1, points.end() - 1, [&](Vec2 p) { return p.x >= x; });
  return Lerp(next[-1].y, next->y, (x - next[-1].x) / (next->x - next[-1].x));
}

float UsualCardCount(int level) {
  return Interpolate({{1, 8}, {9, 16}, {20, 20}, {60, 26}, {120, 31}, {250, 36}, {kLevelCount, 43}}, level);
}

float AimedWinRate(int level, RandomSource& random) {
  switch (KindOf(level)) {
    case LevelKind::Gentle:
      return level < FirstLevelOf(Mechanic::LeftJoker) || IsHardLevel(level) ? 0.85f : 0.87f;
    case LevelKind::Hard: return Interpolate({{20, 0.42f}, {kLevelCount, 0.33f}}, level);
    case LevelKind::Breather: return 0.78f;
    case LevelKind::Ordinary: break;
  }
  const WinBand aim = OrdinaryAim(level);
  return aim.least + random.Range(0.0f, aim.most - aim.least);
}

/// Mechanics of one family would crowd each other out, or need the same groups.
int FamilyOf(Mechanic mechanic) {
  // A family goes by the index of one member, so Vine, MossUpDown and VineUpDown count as the
  // same.
  switch (mechanic) {
    case Mechanic::MossUpDown:
    case Mechanic::VineUpDown: return Index(Mechanic::Vine);
    case Mechanic::CandyBonus:
    case Mechanic::BlueBonus: return Index(Mechanic::RedBonus);
    case Mechanic::Kelp: return Index(Mechanic::Chain);
    default: return Index(mechanic);
  }
}

}  // namespace

LevelKind KindOf(int level) {
  if (level <= kLastGentleLevel) return LevelKind::Gentle;
  // Tested before the breathers, so a hard level stays hard even if it brings in a mechanic.
  if (IsHardLevel(level)) return LevelKind::Hard;
  const bool introduces = std::ranges::any_of(
      EnumValues<Mechanic>(), [&](Mechanic mechanic) { return FirstLevelOf(mechanic) == level; });
  return introduces || IsHardLevel(level - 1) ? LevelKind::Breather : LevelKind::Ordinary;
}

WinBand WinBandOf(int level) {
  // Leaves room for the hand pile's steps, each a few points, around the aim.
  constexpr float kLeeway = 0.03f;
  switch (KindOf(level)) {
    case LevelKind::Gentle: return {0.8f, 1};
    case LevelKind::Hard: return {0.25f, 0.5f};
    case LevelKind::Breather: return {0.5f, 0.85f};
    case LevelKind::Ordinary: break;
  }
  const WinBand aim = OrdinaryAim(level);
  // A line of 0.69 aims at 0.64 to 0.73, which widens to a band of 0.61 to 0.76.
  return {std::max(0.5f, aim.least - kLeeway), std::min(0.85f, aim.most + kLeeway)};
}

WinBand OrdinaryAim(int level) {
  const float line = Interpolate({{20, 0.76f}, {120, 0.69f}, {300, 0.65f}, {kLevelCount, 0.6f}}, level);
  return {line - 0.05f, line + 0.04f};
}

// Keeps a reference to `shapes`, and the plans and `history` point into it, so the vector must
// outlive them and must not be changed meanwhile.
Curve::Curve(const std::vector<Shape>& shapes, std::uint64_t seed)
    : shapes(shapes), random(seed), lastSeen(EnumValues<Mechanic>().size()) {}

LevelPlan Curve::PlanNext() {
  LevelPlan plan{static_cast<int>(history.size()) + 1};
  for (const Mechanic mechanic : EnumValues<Mechanic>()) {
    if (FirstLevelOf(mechanic) == plan.number) plan.mechanics = {mechanic};
  }
  plan.introduces = !plan.mechanics.empty();
  if (!plan.introduces) plan.mechanics = ChooseMechanics(plan.number);
  for (const Mechanic mechanic : plan.mechanics) lastSeen[Index(mechanic)] = plan.number;

  const float size = plan.introduces            ? 0.8f
                     : IsHardLevel(plan.number) ? random.Range(1.05f, 1.25f)
                                                : random.Range(0.75f, 1.2f);
  plan.cardCount = static_cast<int>(UsualCardCount(plan.number) * size);
  plan.winRate = AimedWinRate(plan.number, random);
  plan.shapes = RankShapes(plan);
  return plan;
}

void Curve::Use(const Shape& shape) {
  history.push_back(&shape);
}

Mechanics Curve::ChooseMechanics(int level) {
  std::vector<std::pair<int, Mechanic>> queue;
  bool practising = false;
  for (const Mechanic mechanic : EnumValues<Mechanic>()) {
    const int age = level - FirstLevelOf(mechanic);
    if (age <= 0 || mechanic == Mechanic::SaveSlot) continue;
    // True 1 and 3 levels after the first. Such a mechanic gets a negative turn, which puts it
    // ahead of all that are not being practised.
    const bool practise = age <= kPracticeLevels && age % 2 == 1;
    practising |= practise;
    // The longer a mechanic has been away, the likelier it is to come back.
    queue.emplace_back(practise ? -kLevelCount : lastSeen[Index(mechanic)] + random.Range(0, 12), mechanic);
  }
  std::ranges::sort(queue);

  const int most = level < 30 ? 1 : level < 120 ? 2 : 3;
  const bool plain = !practising && !IsHardLevel(level) && random.Range(0, 12) == 0;
  const int count = plain ? 0 : IsHardLevel(level) ? most : random.Range(level < 250 ? 1 : 2, most + 1);
  Mechanics mechanics;
  std::set<int> families;
  for (const auto& [turn, mechanic] : queue) {
    // The count is tested first, so a family is claimed only together with its mechanic. A second
    // mechanic of a claimed family is passed over for the next in the queue.
    if (std::ssize(mechanics) < count && families.insert(FamilyOf(mechanic)).second)
      mechanics.insert(mechanic);
  }
  // The save slot comes on top of `count`, and a plain level can have it too.
  if (level > kSaveSlotLevel && (IsHardLevel(level) || random.Range(0, 5) < 3)) {
    mechanics.insert(Mechanic::SaveSlot);
  }
  return mechanics;
}

std::vector<const Shape*> Curve::RankShapes(const LevelPlan& plan) {
  if (plan.number <= std::ssize(kOpeningShapes)) {
    const std::string_view name = kOpeningShapes[plan.number - 1];
    const auto shape = std::ranges::find(shapes, name, &Shape::name);
    if (shape == shapes.end()) throw Error("there is no shape {}", name);
    return {&*shape};
  }

  std::vector<std::pair<float, const Shape*>> ranking;
  for (const Shape& shape : shapes) {
    const auto last = std::find(history.rbegin(), history.rend(), &shape);
    // The number of levels since the last use: 0 if the level just before had this shape, so it
    // can return after 12 others.
    const auto away = last == history.rend() ? kLevelCount : last - history.rbegin();
    if (away < kShapeRest) continue;
    int misfit = plan.cardCount;
    for (const LevelData& cut : shape.cuts) {
      misfit = std::min(misfit, std::abs(static_cast<int>(cut.map.Cards().size()) - plan.cardCount));
    }
    // With the cap, a shape unused for 110 levels counts as fresh as one never used.
    const float freshness = static_cast<float>(std::min<long>(away, 110));
    // The lowest cost is best. With 20 cards planned and 22 in the closest cut, the misfit costs
    // 23, which 23 more levels of rest would make up for.
    ranking.emplace_back(230.0f * misfit / plan.cardCount - freshness + random.Range(0.0f, 12.0f), &shape);
  }
  std::ranges::sort(ranking);
  std::vector<const Shape*> ranked;
  for (const auto& [cost, shape] : ranking) ranked.push_back(shape);
  return ranked;
}

}  // namespace torvane
