/*
 * Checks the tools that make and judge levels: the solver, the level check, the bot and the
 * generator. The solver gets tiny boards built in code, while the other tests start from shipped
 * levels or shapes read from the asset sources. Several of them spoil a level first, then expect
 * the check to name the fault or the generator to mend it. The check also serves as the final word
 * on what the generator gives back.
 */
#include <gmock/gmock.h>

#include "cardtable/rules/level_reader.h"
#include "levels/bot.h"
#include "levels/generator.h"
#include "levels/level_check.h"
#include "levels/solver.h"

namespace torvane {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

const std::string kLevels = TORVANE_ASSET_SOURCES "/levels";

/// Cards side by side, none covering another.
LevelData Row(const std::vector<int>& codes, const Deal& deal) {
  // The hand count is taken from the deal, so the two cannot disagree.
  LevelData level{.handCardCount = static_cast<int>(deal.fixedHandCrad.size()), .kelpMax = 2, .chainMax = 2};
  // Cards stand two columns apart: three codes give columns 0, 2 and 4 on a grid 6 wide.
  level.map = CellGrid(1, 2, 2 * static_cast<int>(codes.size()));
  for (int i = 0; i < std::ssize(codes); ++i) level.map.Set({0, 0, 2 * i}, codes[i]);
  return level;
}

TEST(Solver, ProvesOnlyWhatHoldsWhateverChanceDoes) {
  // False means not proven, which is not the same as lost: a leaf or a blue bonus card could help
  // with luck, yet those cases expect false. Some cases come in pairs that differ in one thing.
  // Swapping the table ranks {1, 2} to {2, 1} brings the key in time, and a second plain card
  // makes the run long enough for the chainMax of 2 set by Row.
  const struct {
    const char* what;
    std::vector<int> codes;
    Deal deal;
    bool winnable;
  } cases[] = {
      {"a card must be passed over to bridge a later gap", {1, 3}, {{0, 2}, {1, 0}}, true},
      {"no rank fits", {1, 3}, {{0, 2}, {1, 7}}, false},
      {"the key comes too late", {15, 11}, {{0}, {1, 2}}, false},
      {"the key comes first", {15, 11}, {{0}, {2, 1}}, true},
      {"one moss of two is left", {45, 41, 41}, {{0}, {2, 1, 8}}, false},
      {"the run is too short for the chain", {1, 59}, {{0}, {1, 2}}, false},
      {"the run opens the chain", {1, 1, 59}, {{0}, {1, 2, 3}}, true},
      {"a draw grows the kelp back", {1, 1, 63}, {{0, 8}, {1, 2, 7}}, false},
      {"a bandage costs a card", {9}, {{0, 5}, {1}}, false},
      {"an arrow steps at the first draw too", {53, 3}, {{0}, {0, 2}}, true},
      {"the blue card can only come after the gold", {3, 69}, {{0}, {1, 2}}, false},
      {"a leaf's cards may all be useless", {65, 3}, {{0}, {1, 7}}, false},
      {"a red bonus card takes what no rank fits", {15, 11}, {{0, kDealRedBonus}, {5, 5}}, true},
      {"a blue bonus card may take nothing", {3}, {{0, kDealBlueBonus}, {5}}, false},
      {"or take the gold before the blue card", {3, 69}, {{0, kDealBlueBonus, 4}, {6, 5}}, false},
  };
  for (const auto& [what, codes, deal, winnable] : cases) {
    const Board board(Row(codes, deal));
    EXPECT_EQ(ProveWinnable(Position(board, deal, nullptr)), winnable) << what;
  }
}

TEST(LevelCheck, NamesWhatWasSpoiled) {
  // `fault` is a part of one message. Spoiling a level may bring up other faults as well, and
  // those do not fail the case.
  const struct {
    int number;
    void (*spoil)(LevelData&);
    const char* fault;
  } cases[] = {
      {1, [](LevelData& l) { l.deals[0].fixedHandCrad[0] = l.deals[0].fixedTableCrad.back(); }, "lesson"},
      {4, [](LevelData& l) { l.tableCardPos.back() = l.tableCardPos.front(); }, "without"},
      {6, [](LevelData& l) { l.mapScale *= 2; }, "off the screen"},
      {6, [](LevelData& l) { l.handCardCount = 9; }, "the bot wins"},
      {6, [](LevelData& l) { l.targetScore *= 2; }, "two stars"},
      {6, [](LevelData& l) { l.isUseSave = true; }, "SaveSlot comes before level 17"},
      {6, [](LevelData& l) { l.map.Set(l.map.Cards().back(), 13); }, "never be opened"},
      {6,
       [](LevelData& l) {
         // Index 1 is what the message calls deal 2. The table needs one rank for each card on the
         // map, so its length comes from the map.
         l.deals[1] = {std::vector(60, 0), std::vector(l.map.Cards().size(), 0)};
       },
       "deal 2: no way to win"},
      {30,
       [](LevelData& l) {
         // The same filling as above, but on level 30 another fault is looked for: the spread of
         // scores between deals.
         l.deals[4] = {std::vector(60, 0), std::vector(l.map.Cards().size(), 0)};
       },
       "points apart"},
      {30, [](LevelData& l) { l.deals.resize(3); }, "3 fixed deals instead of 10"},
      // Late ordinary levels are meant to be harder than early ones.
      {470, [](LevelData& l) { l.handCardCount += 3; }, "the bot wins"},
  };
  for (const auto& [number, spoil, fault] : cases) {
    // Read anew for each case, so that no damage carries over to the next one.
    LevelData level = LevelFile::Read(kLevels, number).data;
    spoil(level);
    EXPECT_THAT(CheckLevel(number, level), Contains(HasSubstr(fault)));
  }
}

TEST(Bot, PlaysEachTryAsTheGameDealsIt) {
  const LevelData level = LevelFile::Read(kLevels, 30).data;
  const Bot bot(30, level);
  // Tries count from 1 and deals from 0, so try 2 has to play deals[1].
  EXPECT_EQ(bot.PlayVisit(level, 2, 50).scores, bot.PlayFixedDeal(level.deals[1], 2, 50).scores);
  // Once the fixed deals are played, every try is a deal of its own.
  EXPECT_NE(bot.PlayVisit(level, 11, 50).scores, bot.PlayVisit(level, 12, 50).scores);
}

TEST(LevelGenerator, DealsAnewOnlyWhatIsUnfair) {
  LevelData level = LevelFile::Read(kLevels, 30).data;
  const LevelData shipped = level;
  level.deals.resize(3);
  // Of the three deals left, two are as shipped and this one cannot be won, so the generator has
  // both something to keep and something to replace.
  level.deals[2] = {std::vector(60, 0), std::vector(level.map.Cards().size(), 0)};
  ASSERT_TRUE(Redeal(30, level, 1));
  // Stops the test on a wrong count, since the lines below index into the deals.
  ASSERT_EQ(level.deals.size(), kFixedDeals);
  EXPECT_EQ(level.deals[0], shipped.deals[0]);
  EXPECT_EQ(level.deals[1], shipped.deals[1]);
  EXPECT_NE(level.deals[2], shipped.deals[2]);
  EXPECT_EQ(level.handCardCount, shipped.handCardCount);
  EXPECT_THAT(CheckLevel(30, level), IsEmpty());
}

TEST(LevelGenerator, BringsAnOrdinaryLevelBackToItsAim) {
  LevelData level = LevelFile::Read(kLevels, 470).data;
  const int shipped = level.handCardCount;
  // Three extra cards are already enough for the level check to object, so four leave the
  // generator something to put right.
  level.handCardCount += 4;
  ASSERT_TRUE(Redeal(470, level, 1));
  EXPECT_LE(std::abs(level.handCardCount - shipped), 1);
  // A new hand count without new deals would leave hands of the old length.
  for (const Deal& deal : level.deals) EXPECT_EQ(std::ssize(deal.fixedHandCrad), level.handCardCount);
  EXPECT_THAT(CheckLevel(470, level), IsEmpty());
}

TEST(LevelGenerator, MakesTheSameSoundLevelsFromTheSameSeed) {
  const std::vector<Shape> shapes = ReadShapes(kLevels + "/shapes.txt");
  const auto generate = [&](std::uint64_t seed) {
    std::string all;
    GenerateLevels(shapes, seed, 4, [&](const LevelFile& level) {
      // What is written has to read back as the same data, or the saved level would differ from
      // the one checked here.
      EXPECT_EQ(ParseLevel(level.ToXml()), level.data);
      EXPECT_THAT(CheckLevel(level.number, level.data), IsEmpty());
      all += level.ToXml();
    });
    return all;
  };
  const std::string first = generate(7);
  EXPECT_EQ(generate(7), first);
  // Without this, a generator that ignored its seed would pass.
  EXPECT_NE(generate(8), first);
}

}  // namespace
}  // namespace torvane
