/*
 * Turns an enciphered layout into a checked LevelData, or throws an Error at the first thing
 * wrong. ReadLevel deciphers the text and hands the XML to ParseLevel, which reads the grid first
 * because the card count bounds the run target and the lists that follow. Small helpers split,
 * convert and range-check the text, and take a name along for the message. ReadDownloadedLevel
 * adds the comparison with the shipped levels, for which BoardGeometry places the cards.
 */
#include "cardtable/rules/level_reader.h"

#include "cardtable/rules/board_geometry.h"
#include "cardtable/rules/map_cell_code.h"
#include "engine/core/encrypt_data.h"
#include "engine/core/error.h"
#include "engine/core/text.h"
#include "engine/core/xml_file.h"

namespace torvane {
namespace {

constexpr std::size_t kMaxFileSize = 4 << 20;
constexpr int kMaxGridSide = 64;
constexpr int kMaxTableCards = 99;
constexpr int kMaxPileCards = 999;
// The third star takes 26 tenths of the target, so at this limit its product is 2.6 billion, past
// a 32-bit int; StarsForScore multiplies in 64 bits.
constexpr int kMaxTargetScore = 100'000'000;
constexpr float kMaxScale = 10;
constexpr float kMaxCoordinate = 1000;

/// What the shipped levels span.
constexpr std::pair kShippedHandCards{18, 45};
constexpr std::pair kShippedLeftPileCards{0, 3};
constexpr std::pair kShippedTableCards{9, 54};
/// Room for rounding at the play area's edges, where the shipped boards are fitted.
constexpr float kEdgeSlack = 0.999f;

template <class T>
T Number(std::string_view text, const char* what) {
  const auto number = ParseNumber<T>(text);
  // Quotes at most 20 characters, so a long malformed text does not flood the message.
  if (!number) throw Error("{}: \"{}\" is not a number of the right kind", what, Trim(text).substr(0, 20));
  return *number;
}

template <class T>
std::vector<T> Numbers(std::string_view text, const char* what) {
  std::vector<T> numbers;
  for (const std::string_view piece : Split(text, ',')) numbers.push_back(Number<T>(piece, what));
  return numbers;
}

template <class T>
T Within(T value, T least, T most, const char* what) {
  if (value < least || value > most) throw Error("{}: {} is outside {} to {}", what, value, least, most);
  return value;
}

// Refuses only a shortage. Surplus entries pass, and the caller settles what becomes of them.
void RequireEntries(std::size_t given, std::size_t needed, const char* what) {
  if (given < needed) throw Error("{}: {} entries where {} are needed", what, given, needed);
}

std::string_view Text(pugi::xml_node root, const char* name) {
  const pugi::xml_node element = root.child(name);
  if (!element) throw Error("{} is missing", name);
  return element.text().get();
}

int Integer(pugi::xml_node root, const char* name) {
  return Number<int>(Text(root, name), name);
}

int Integer(pugi::xml_node root, const char* name, int least, int most) {
  return Within(Integer(root, name), least, most, name);
}

CellGrid ReadGrid(pugi::xml_node root) {
  const auto size = Split(Text(root, "mapSize"), ',');
  RequireEntries(size.size(), 3, "mapSize");
  // At most 64 a side keeps the product of the three at or below 262,144, well within an int.
  const auto side = [&](int i) {
    return Within(Number<int>(size[i], "mapSize"), 1, kMaxGridSide, "mapSize");
  };
  const int layers = side(0), rows = side(1), columns = side(2);
  const auto codes = Split(Text(root, "map"), ',');
  RequireEntries(codes.size(), layers * rows * columns, "map");

  CellGrid map(layers, rows, columns);
  for (int i = 0; i < layers * rows * columns; ++i) {
    // Goes through the codes in the order in which CellGrid numbers its cells. With values held to
    // 0 to 90, Decode accepts every cell that Cards returns.
    map.Set({i / (rows * columns), i / columns % rows, i % columns},
            Within(Number<int>(codes[i], "map"), 0, MapCellCode::kLast, "map"));
  }
  return map;
}

std::vector<Vec2> ReadPositions(std::string_view text, int cardCount) {
  const auto entries = Split(text, '|');
  // Up to one entry means that the layout sets no positions, which the empty list passes on.
  if (entries.size() <= 1) return {};
  RequireEntries(entries.size(), cardCount, "cardPos");
  std::vector<Vec2> positions;
  for (const std::string_view entry : entries) {
    const auto xy = Numbers<float>(entry, "cardPos");
    RequireEntries(xy.size(), 2, "a pair of cardPos");
    positions.emplace_back(Within(xy[0], -kMaxCoordinate, kMaxCoordinate, "cardPos"),
                           Within(xy[1], -kMaxCoordinate, kMaxCoordinate, "cardPos"));
  }
  return positions;
}

std::vector<float> ReadAngles(std::string_view text, int cardCount) {
  // A text without a comma, such as a single 0, stands for no angles.
  if (text.find(',') == text.npos) return {};
  auto angles = Numbers<float>(text, "cardAngle");
  RequireEntries(angles.size(), cardCount, "cardAngle");
  return angles;
}

// An empty Deal stands for a random one. Otherwise the hand comes before the bar and the table
// after it, and anything past a second bar is ignored.
Deal ReadDeal(std::string_view text, int cardCount) {
  if (Trim(text).empty() || text.find("Random") != text.npos || text.find("random") != text.npos) return {};
  const auto lists = Split(text, '|');
  if (lists.size() < 2) throw Error("fixedCard: a deal has no \"|\" between its hand and its table");
  Deal deal{Numbers<int>(lists[0], "fixedCard"), Numbers<int>(lists[1], "fixedCard")};
  RequireEntries(deal.fixedTableCrad.size(), cardCount, "the table of a deal in fixedCard");
  // Drops surplus values, so that the list matches the table cards one for one and the loop below
  // checks no others.
  deal.fixedTableCrad.resize(cardCount);

  // Table cards take a rank from 0 to 12 or the joker's 1000. The bonus values 21 to 23 pass in
  // the hand list only.
  const auto fitsTable = [](int value) { return (value >= 0 && value < kRankCount) || value == kDealJoker; };
  for (const int value : deal.fixedTableCrad) {
    if (!fitsTable(value)) throw Error("fixedCard: {} is not the value of a table card", value);
  }
  for (const int value : deal.fixedHandCrad) {
    if (!fitsTable(value) && (value < kDealRedBonus || value > kDealCandyBonus)) {
      throw Error("fixedCard: {} is not the value of a hand card", value);
    }
  }
  return deal;
}

bool UsesKelp(const CellGrid& map) {
  return std::ranges::any_of(
      map.Cards(), [&](Cell cell) { return MapCellCode::Decode(map.At(cell)).type == CardType::Kelp; });
}

}  // namespace

std::string LevelName(int level) {
  return fmt::format("Level{:03}", level);
}

std::string LevelResourcePath(int level) {
  return "Map/" + LevelName(level) + ".txt";
}

LevelData ParseLevel(std::string_view xml) {
  const XmlFile file("layout", xml);
  const pugi::xml_node root = file.Root();
  if (std::string_view(root.name()) != "LevelData") throw Error("the root element is not LevelData");

  LevelData level;
  level.map = ReadGrid(root);
  const int cardCount = Within<int>(level.map.Cards().size(), 1, kMaxTableCards, "table cards");
  level.handCardCount = Integer(root, "handCardCount", 1, kMaxPileCards);
  level.bossCardCount = Integer(root, "bossCardCount", 0, kMaxPileCards);
  level.isUseSave = Integer(root, "isUseSave") == 1;
  level.targetScore = Integer(root, "targetScore", 1, kMaxTargetScore);
  level.targetCombo = Integer(root, "targetCombo", 0, cardCount);
  // Without a kelp card the element must still hold an integer, but no range applies to it.
  level.kelpMax = UsesKelp(level.map) ? Integer(root, "kelpMax", 1, kMaxKelp) : Integer(root, "kelpMax");
  if (root.child("ChainMax")) level.chainMax = Integer(root, "ChainMax", 1, kMaxChain);
  // With both targets at 0, CheckEnd would end the level at its first check.
  if (level.TargetCard() == 0 && level.targetCombo == 0) {
    throw Error("the level has neither a gold card nor a run target");
  }

  level.tableCardPos = ReadPositions(Text(root, "cardPos"), cardCount);
  level.tableCardAngle = ReadAngles(Text(root, "cardAngle"), cardCount);
  // A random deal keeps its place as an empty Deal, so that positions in the list still match the
  // visit numbers in DealFor.
  for (const std::string_view deal : Split(Text(root, "fixedCard"), '%')) {
    level.deals.push_back(ReadDeal(deal, cardCount));
  }
  if (root.child("scale")) {
    level.mapScale = Within(Number<float>(Text(root, "scale"), "scale"), 0.0f, kMaxScale, "scale");
  }
  return level;
}

LevelData ReadLevel(std::string_view cipherText, std::string_view key) {
  // Comes before deciphering, so an oversized file costs no further work.
  if (cipherText.size() > kMaxFileSize) throw Error("the layout file is too large");
  return ParseLevel(EncryptData::DecryptString(cipherText, key));
}

void RequireBoardOnScreen(const LevelData& level) {
  // Takes the default extra height of 0, so the board is judged as it lies in a 720 x 1280 window.
  const BoardGeometry geometry(level);
  const Rect bounds = Bounds(geometry.cards);
  // Shrinks the box by a thousandth towards the board's origin: with the board at 0, an edge at
  // 9.905 counts as 9.895 and passes the limit of 9.9.
  const float scale = geometry.scale * kEdgeSlack;
  if (!kPlayArea.Contains(geometry.position + bounds.min * scale) ||
      !kPlayArea.Contains(geometry.position + bounds.max * scale)) {
    throw Error("cards lie under the HUD or off the screen");
  }
  if (geometry.scale < kSmallestScale) throw Error("a scale of {} is too small to read", geometry.scale);
}

void RequireShippedSpan(const LevelData& level) {
  const auto within = [](int count, std::pair<int, int> span, const char* what) {
    Within(count, span.first, span.second, what);
  };
  within(level.handCardCount, kShippedHandCards, "handCardCount");
  within(level.bossCardCount, kShippedLeftPileCards, "bossCardCount");
  within(static_cast<int>(level.map.Cards().size()), kShippedTableCards, "table cards");
  RequireBoardOnScreen(level);
}

LevelData ReadDownloadedLevel(std::string_view cipherText, std::string_view key) {
  LevelData level = ReadLevel(cipherText, key);
  RequireShippedSpan(level);
  return level;
}

}  // namespace torvane
