/*
 * Checks the rules of the game on plain values, with no session or scene. Small XML layouts are
 * built as text and go either through the cipher into ReadLevel, as a level file would, or
 * straight into ParseLevel; levels meant for download pass one more check on the parsed result.
 * The other tests cover cell codes, which card covers which, how a board is fitted to the window,
 * and when a level ends. They share constants and layout builders but no state, so their order
 * does not matter.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <map>

#include "cardtable/rules/board_geometry.h"
#include "cardtable/rules/level_reader.h"
#include "cardtable/rules/map_cell_code.h"
#include "cardtable/rules/play_rules.h"
#include "engine/core/encrypt_data.h"
#include "engine/core/error.h"
#include "engine/core/files.h"

namespace torvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using Elements = std::map<std::string, std::string>;

// Eight characters, the key size of DES; the five of "short" further down are refused.
constexpr std::string_view kKey = "Torvane1";
constexpr const char* kAbsent = "absent";

/// A gold card under two plain ones, with some elements changed.
std::string Layout(Elements elements = {}) {
  // insert leaves keys that are already there alone, so what the caller passes wins over these
  // defaults.
  elements.insert({{"handCardCount", "10"},
                   {"bossCardCount", " +1\n"},
                   {"isUseSave", "2"},
                   {"targetScore", "900"},
                   {"targetCombo", "0"},
                   {"kelpMax", "0"},
                   {"mapSize", "2,2,3"},
                   {"map", "0,4,0, 0,0,0, 0,0,0, 1,0,1"},
                   {"cardPos", "1,1"},
                   {"cardAngle", "5"},
                   {"fixedCard", "1,2,21|4,5,1000 % Random % 7|8,9,10,11"}});
  std::string xml;
  for (const auto& [name, text] : elements) {
    // An empty text still writes an empty element; kAbsent is the way to leave one out altogether.
    if (text != kAbsent) xml += fmt::format("<{0}>{1}</{0}>", name, text);
  }
  return "<LevelData>" + xml + "</LevelData>";
}

TEST(LayoutCipher, AgreesWithOpenSsl) {
  // printf 'Peaks solitaire!' | openssl enc -des-cbc -provider legacy -K 546f7276616e6531 -iv
  // 546f7276616e6531
  constexpr std::string_view kCipherText =
      "FE-9B-5A-80-4A-0E-CF-BA-C1-45-03-C9-00-95-7F-F9-6F-3C-A4-E0-59-8F-A7-11";
  // The 16 bytes of text become 24, because the padding adds a whole block when the text already
  // fills its blocks.
  EXPECT_EQ(EncryptData::EncryptString("Peaks solitaire!", kKey), kCipherText);

  std::string loose = "\n";
  // Rewrites the cipher text in lower case with spaces around the dashes. Together with the line
  // breaks at both ends, this shows that reading is less strict than writing.
  for (const char c : kCipherText) loose += c == '-' ? " - " : std::string(1, std::tolower(c));
  EXPECT_EQ(EncryptData::DecryptString(loose + "\r\n", kKey), "Peaks solitaire!");
}

TEST(LevelReader, RefusesDamagedFiles) {
  const std::string good = EncryptData::EncryptString(Layout(), kKey);
  EXPECT_NO_THROW(ReadLevel(good, kKey));
  EXPECT_THROW(ReadLevel(good, "Otherkey"), Error);
  EXPECT_THROW(ReadLevel(good, "short"), Error);
  // A byte takes three characters with its dash, so substr(3) drops the first byte and breaks the
  // block size. Cutting 24 characters drops exactly the last block: the size is still valid, and
  // the damage has to show in the padding or the XML.
  for (const std::string& bad :
       {std::string(), std::string("<html>404</html>"), good + "-", good + "0", good.substr(3),
        good.substr(0, good.size() - 24), EncryptData::EncryptString("<LevelData>", kKey)}) {
    EXPECT_THROW(ReadLevel(bad, kKey), Error) << bad;
  }
}

/// A shipped level whose board lies free on the table, with a piece of its text replaced.
std::string ShippedLayout(std::string_view from = "", std::string_view to = "") {
  std::string xml = ReadFile(TORVANE_ASSET_SOURCES "/levels/Level250.xml");
  if (from.empty()) return xml;
  // If the shipped file no longer holds the text to be replaced, this reports it, instead of
  // letting a case run on an unchanged level.
  const std::size_t at = xml.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  return at == std::string::npos ? xml : xml.replace(at, from.size(), to);
}

TEST(LevelReader, RefusesForADownloadWhatNoLevelOfTheGameResembles) {
  EXPECT_NO_THROW(RequireShippedSpan(ParseLevel(ShippedLayout())));
  const std::pair<std::string, const char*> cases[] = {
      {ShippedLayout("<handCardCount>32<", "<handCardCount>998<"), "handCardCount: 998"},
      {ShippedLayout("<handCardCount>32<", "<handCardCount>17<"), "handCardCount: 17"},
      {ShippedLayout("<bossCardCount>2<", "<bossCardCount>998<"), "bossCardCount: 998"},
      {Layout({{"handCardCount", "20"}, {"bossCardCount", "0"}}), "table cards: 3"},
      {ShippedLayout("<scale>0.71<", "<scale>1e-30<"), "too small to read"},
      {ShippedLayout("<scale>0.71<", "<scale>1.5<"), "off the screen"},
      {ShippedLayout("<cardPos>0,0 |", "<cardPos>-80,0 |"), "off the screen"},
  };
  for (const auto& [xml, reason] : cases) {
    // Parsed outside the assertion on purpose: these layouts are valid for the parser, and the
    // refusal has to come from RequireShippedSpan.
    const LevelData level = ParseLevel(xml);
    EXPECT_THAT([&] { RequireShippedSpan(level); }, ThrowsMessage<Error>(HasSubstr(reason)));
  }
}

TEST(LevelReader, AppliesDefaultsAndChoosesTheDealByVisit) {
  const LevelData level = ParseLevel(Layout());
  // The layout says " +1\n", so the sign and the blanks around a number are accepted.
  EXPECT_EQ(level.bossCardCount, 1);
  EXPECT_FALSE(level.isUseSave);
  EXPECT_EQ(level.chainMax, 4);
  // Both elements hold a single entry for three cards, which counts as giving no places or angles
  // at all, not as an error.
  EXPECT_TRUE(level.tableCardPos.empty() && level.tableCardAngle.empty());
  // The map runs through layers, rows and columns, the last fastest. With size 2,2,3 the entry at
  // index 9 is 1 * 6 + 1 * 3 + 0, which is Cell{1, 1, 0}.
  EXPECT_THAT(level.map.Cards(), ElementsAre(Cell{0, 0, 1}, Cell{1, 1, 0}, Cell{1, 1, 2}));

  const Deal first{{1, 2, 21}, {4, 5, 1000}};
  EXPECT_EQ(level.DealFor(6, 1), first);
  EXPECT_TRUE(level.DealFor(6, 2).IsRandom());
  // The deal lists four table values for three cards, and the surplus 11 is dropped.
  EXPECT_EQ(level.DealFor(6, 3), (Deal{{7}, {8, 9, 10}}));
  EXPECT_TRUE(level.DealFor(6, 4).IsRandom());
  // With 17, visit 4 starts the list of three deals again, while with 6 above the same visit is
  // random.
  EXPECT_EQ(level.DealFor(17, 4), first);
}

TEST(LevelReader, GoldCardsCrowdBlueOnesOutOfTheGoal) {
  const LevelData level =
      ParseLevel(Layout({{"map", "3,72,15, 69,70,69, 69,0,0, 0,0,0"}, {"fixedCard", ""}}));
  // The map has three gold cards (3, 72 and 15) and four blue ones, but just two of the blue
  // count, which makes five in all.
  EXPECT_EQ(level.TargetCard(), 3);
  EXPECT_EQ(level.BlueCardCount(), 2);
}

TEST(LevelReader, NamesWhatIsBeyondTheLimits) {
  // One gold card and 99 plain ones fill a 1 x 10 x 10 map, so the size is consistent and only the
  // number of cards is wrong.
  std::string hundredCards = "3";
  for (int i = 1; i < 100; ++i) hundredCards += ",1";
  // Each case breaks the valid layout in one respect and names a part of the message it must
  // bring. The size 65536,65536,1 multiplies to 2 to the power of 32, which would wrap to 0 in 32
  // bits and so must be caught before it is used.
  const std::pair<Elements, const char*> cases[] = {
      {{{"cardPos", kAbsent}}, "cardPos is missing"},
      {{{"handCardCount", "0"}}, "handCardCount"},
      {{{"bossCardCount", "2000000000"}}, "bossCardCount"},
      {{{"targetScore", "0"}}, "targetScore"},
      {{{"targetCombo", "4"}}, "targetCombo"},
      {{{"ChainMax", "5"}}, "ChainMax"},
      {{{"map", "0,64,0,0,0,0,0,0,0,1,0,1"}}, "kelpMax"},
      {{{"mapSize", "2,2"}}, "mapSize"},
      {{{"mapSize", "65536,65536,1"}}, "mapSize"},
      {{{"mapSize", "2,2,4"}}, "map: 12 entries"},
      {{{"map", "0,91,0,0,0,0,0,0,0,1,0,1"}}, "map: 91"},
      {{{"map", "0,1,0,0,0,0,0,0,0,1,0,1"}}, "neither a gold card nor a run target"},
      {{{"mapSize", "1,10,10"}, {"map", hundredCards}}, "table cards"},
      {{{"cardPos", "0,0|1,1"}}, "cardPos: 2 entries"},
      {{{"cardPos", "0,0|1,1|2"}}, "pair of cardPos"},
      {{{"cardAngle", "0,1,nan"}}, "cardAngle"},
      {{{"fixedCard", "1,2,3"}}, "no \"|\""},
      {{{"fixedCard", "Random%1|2,3"}}, "table of a deal"},
      {{{"fixedCard", "1|2,3,21"}}, "21 is not the value of a table card"},
      {{{"fixedCard", "-1|2,3,4"}}, "-1 is not the value of a hand card"},
      {{{"scale", "-1"}}, "scale"},
  };
  for (const auto& [elements, reason] : cases) {
    const std::string xml = Layout(elements);
    EXPECT_THAT([&] { ParseLevel(xml); }, ThrowsMessage<Error>(HasSubstr(reason)));
  }
}

TEST(CellCodes, DecodeToTheirCards) {
  std::vector<int> gold;
  // Steps over the odd codes, the face-up ones; an even code is the same card face down, as the 82
  // below shows for one pair.
  for (int code = 1; code <= MapCellCode::kLast; code += 2) {
    if (MapCellCode::Decode(code).gold) gold.push_back(code);
    EXPECT_EQ(MapCellCode::Decode(code).Encode(), code);
  }
  EXPECT_THAT(gold, ElementsAre(3, 9, 15, 21, 27, 33, 39, 45, 51, 59, 63, 67, 71, 73));
  EXPECT_EQ(MapCellCode::Decode(82),
            (MapCellCode{.type = CardType::MossUpDown, .group = 1, .upDown = kArrowDown, .faceDown = true}));
}

TEST(CellGrid, ACardCoversItsNeighboursOnEveryLowerLayer) {
  CellGrid map(3, 3, 3);
  for (const Cell cell : {Cell{0, 0, 0}, {0, 2, 2}, {1, 0, 2}, {2, 0, 1}}) map.Set(cell, 1);
  // The card at {2, 0, 1} is one column away and covers it from two layers up, with nothing needed
  // in between. {0, 2, 2} stays free because {1, 0, 2} is two rows away.
  EXPECT_TRUE(map.IsCovered({0, 0, 0}));
  EXPECT_FALSE(map.IsCovered({0, 2, 2}));
  // The cards beneath are listed from the nearest layer down.
  EXPECT_THAT(map.CardsBeneath({2, 0, 1}), ElementsAre(Cell{1, 0, 2}, Cell{0, 0, 0}));
}

TEST(BoardGeometry, FitsTheBoardToItsCardsUnlessTheLayoutGivesAScale) {
  LevelData level;
  level.map = CellGrid(1, 8, 14);
  level.map.Set({0, 0, 2}, 1);
  level.map.Set({0, 1, 13}, 1);
  EXPECT_NEAR(BoardGeometry(level).scale, 0.964f, 0.001f);
  // A third card in the last row makes the board much taller, so height now limits the scale as
  // well, and it falls from 0.964 to 0.622.
  level.map.Set({0, 7, 2}, 1);
  EXPECT_NEAR(BoardGeometry(level).scale, 0.622f, 0.001f);
  EXPECT_FLOAT_EQ(BoardGeometry(level).position.y, 3.7f);
  EXPECT_NEAR(Length(BoardGeometry(level).cards[0].position - Vec2(-6, 6.3f)), 0, 0.001f);
  // A taller window leaves a board that its width holds as it was.
  EXPECT_NEAR(BoardGeometry(level, 9).scale, 0.622f, 0.001f);
  // A scale from the layout replaces the fitted one even where it is larger than what would fit.
  level.mapScale = 1.5f;
  EXPECT_EQ(BoardGeometry(level).scale, 1.5f);
}

TEST(BoardGeometry, ABoardThatItsHeightHoldsGrowsWithATallerWindow) {
  LevelData level;
  level.map = CellGrid(1, 8, 14);
  level.map.Set({0, 0, 6}, 1);
  level.map.Set({0, 7, 6}, 1);
  level.mapScale = 0.6f;
  EXPECT_EQ(BoardGeometry(level, 0).scale, 0.6f);
  // Its lowest card, 10.45 below the board's centre at 3.7, has 10.1 to the play area's edge, and 14.6 when a
  // 720 x 1600 window adds 9 world units of height: it grows by as much. Its top, 8.35 above the centre,
  // stays 11.8 - (3.7 + 0.6 * 8.35) below the HUD, which has risen by 4.5.
  const BoardGeometry tall(level, 9);
  // The extra 9 units give the lower side 4.5 more, so 10.1 becomes 14.6 and the scale 0.6 becomes
  // about 0.867.
  const float scale = 0.6f * 14.6f / 10.1f;
  EXPECT_NEAR(tall.scale, scale, 0.001f);
  // The HUD's edge is now at 16.3 and the gap below it stays 3.09, so the top lies at 13.21.
  // Taking off 0.867 * 8.35 leaves a centre at about 5.97.
  EXPECT_NEAR(tall.position.y, 11.8f + 4.5f - (11.8f - (3.7f + 0.6f * 8.35f)) - scale * 8.35f, 0.001f);
}

TEST(BoardGeometry, ABoardThatLeavesRoomOnATallerWindowHangsAsFarBelowTheHud) {
  // Gives the upper edge of the highest card in world units: its centre plus half a card, scaled,
  // plus the board's own position. The board needs at least one card.
  const auto top = [](const BoardGeometry& board) {
    float highest = board.cards.front().position.y;
    for (const CardPlace& card : board.cards) highest = std::max(highest, card.position.y);
    return board.position.y + board.scale * (highest + kCardSize.y / 2);
  };
  // One held by its width, which cannot grow, and a small one, which grows. A 720 x 1600 window adds 9 world
  // units of height and lifts the HUD by half of them.
  const struct {
    int rows, columns;
    std::vector<Cell> cells;
    bool grows;
  } cases[] = {{8, 14, {{0, 0, 2}, {0, 1, 13}}, false}, {4, 4, {{0, 0, 1}, {0, 3, 2}}, true}};
  for (const auto& [rows, columns, cells, grows] : cases) {
    LevelData level;
    level.map = CellGrid(1, rows, columns);
    for (const Cell cell : cells) level.map.Set(cell, 1);
    const BoardGeometry usual(level);
    const BoardGeometry tall(level, 9);
    EXPECT_EQ(tall.scale > usual.scale, grows) << columns;
    EXPECT_NEAR(top(tall), top(usual) + 4.5f, 0.001f) << columns;
  }
}

TEST(PlayRules, StarsComeExactlyAtTheirScores) {
  for (const auto& [score, stars] :
       {std::pair{999, 0}, {1000, 1}, {1799, 1}, {1800, 2}, {2599, 2}, {2600, 3}}) {
    EXPECT_EQ(StarsForScore(score, 1000), stars) << score;
  }
}

TEST(PlayRules, EndCheck) {
  constexpr Goals kTarget{.run = 5, .gold = 2, .blue = 1};
  EXPECT_EQ(CheckEnd({5, 2, 1}, kTarget, false, 0), Outcome::Passed);
  // All the gold is taken and the run is done, but a blue card is missing; this fails even with
  // moves and nine cards left.
  EXPECT_EQ(CheckEnd({5, 2, 0}, kTarget, true, 9), Outcome::Failed);
  // The same with the run one short: the level goes on, as the end is not yet decided.
  EXPECT_EQ(CheckEnd({4, 2, 0}, kTarget, true, 9), Outcome::Playing);
  // The run lacks 3. Two remaining cards cannot supply them, so the level is lost for good, while
  // three could, which makes the next case merely stuck.
  EXPECT_EQ(CheckEnd({2, 2, 1}, kTarget, false, 2), Outcome::Failed);
  EXPECT_EQ(CheckEnd({2, 2, 1}, kTarget, false, 3), Outcome::Stuck);
  EXPECT_EQ(CheckEnd({5, 1, 1}, kTarget, false, 1), Outcome::Stuck);
}

}  // namespace
}  // namespace torvane
