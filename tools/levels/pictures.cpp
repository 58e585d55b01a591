/*
 * Draws levels as SVG text. DrawSheet lays the boards out as tiles and turns each card into a
 * rectangle through DrawCard, while DrawCurve plots win rates above and card counts below on one
 * shared vertical scale. Both collect their elements in a body string that Svg wraps with the size
 * and background.
 */
#include "levels/pictures.h"

#include <fmt/core.h>

#include "cardtable/rules/board_geometry.h"
#include "cardtable/rules/level_list.h"
#include "levels/simulation.h"

namespace torvane {
namespace {

// The background goes before the body, since SVG paints later elements over earlier ones.
std::string Svg(Vec2 size, std::string_view background, std::string_view body) {
  return fmt::format(
      "<svg xmlns='http://www.w3.org/2000/svg' width='{0}' height='{1}' font-family='sans-serif' "
      "font-size='13' text-anchor='middle'>\n<rect width='{0}' height='{1}' fill='{2}'/>\n{3}</svg>\n",
      size.x, size.y, background, body);
}

std::string Text(Vec2 at, std::string_view colour, std::string_view text) {
  return fmt::format("<text x='{}' y='{}' fill='{}'>{}</text>\n", at.x, at.y, colour, text);
}

std::string DrawCard(const MapCellCode& card, const CardPlace& place, bool covered) {
  const char* face = covered ? "#e8b8a4" : "#fffaf0";
  // Gold wins over blue and blue over face down, so the darker tint of a covered card shows just
  // on cards that are none of these.
  const char* fill = card.gold ? "#ffcc33" : card.blue ? "#6cc4f5" : card.faceDown ? "#d9533a" : face;
  const std::string_view mark = card.type == CardType::Normal ? "" : EnumName(card.type).substr(0, 3);
  // The card is drawn around its own centre and then turned and moved. SVG's y axis points down,
  // so y is negated, and that flip reverses the sense of the angle too.
  return fmt::format(
      "<g transform='translate({} {}) rotate({})'><rect x='{}' y='{}' width='{}' height='{}' rx='.3' "
      "fill='{}' stroke='#402010' stroke-width='.12'/><text y='.5' font-size='1.4'>{}</text></g>\n",
      place.position.x, -place.position.y, -place.angle, -kCardSize.x / 2, -kCardSize.y / 2, kCardSize.x,
      kCardSize.y, fill, mark);
}

}  // namespace

std::string DrawSheet(std::span<const LevelFile> levels) {
  constexpr int kColumns = 10;
  constexpr Vec2 kTile{190, 190};
  constexpr float kPixelsPerUnit = 9;
  std::string body;
  for (int i = 0; i < std::ssize(levels); ++i) {
    // Level index 23 is column 3 of row 2, with its corner at (570, 380).
    const Vec2 corner = Vec2(i % kColumns, i / kColumns) * kTile;
    const BoardGeometry geometry(levels[i].data);
    const Board board(levels[i].data);
    body += Text(corner + Vec2{kTile.x / 2, 15}, "white",
                 fmt::format("{} {}", levels[i].number, levels[i].shape));
    // The origin is the middle of the tile, moved 8 pixels down to leave room for the title.
    body += fmt::format("<g transform='translate({} {}) scale({})'>\n", corner.x + kTile.x / 2,
                        corner.y + kTile.y / 2 + 8, kPixelsPerUnit * geometry.scale);
    for (const int card : board.All()) {
      body += DrawCard(board.cards[card], geometry.cards[card], !board.above[card].Empty());
    }
    body += "</g>\n";
  }
  // Rounds the rows up: 23 levels need (23 + 9) / 10 = 3.
  return Svg(Vec2(kColumns, (levels.size() + kColumns - 1) / kColumns) * kTile, "#24564f", body);
}

std::string DrawCurve(std::span<const LevelFile> levels, std::span<const float> winRates) {
  constexpr const char *kOrdinary = "#2b7bba", *kHard = "#d9482b", *kCards = "#9a9a9a", *kInk = "#333";
  // Level 100 at value 50 lands on (230, 195). Negative values fall below the 0% line, where the
  // card counts go.
  const auto at = [](float level, float value) { return Vec2{50 + 1.8f * level, 350 - 3.1f * value}; };
  const auto dot = [](Vec2 centre, const char* colour) {
    return fmt::format("<circle cx='{:.1f}' cy='{:.1f}' r='2.4' fill='{}'/>\n", centre.x, centre.y, colour);
  };

  std::string body = Text({200, 22}, kOrdinary, "% of random deals the bot wins") +
                     Text({500, 22}, kHard, "the same, on hard levels");
  for (int value = 0; value <= 100; value += 25) {
    body += fmt::format("<path d='M50 {}h900' stroke='#ddd'/>\n", at(0, value).y);
    body += Text(at(-12, value - 1), kInk, fmt::format("{}%", value));
  }
  body += Text({200, 385}, kInk, "cards on the table");
  // Counts are shifted down by 65 to share the scale: 50 cards sit at -15, and 65 would touch the
  // 0% line.
  for (int cards = 0; cards <= 50; cards += 25) {
    body += fmt::format("<path d='M50 {}h900' stroke='#ddd'/>\n", at(0, cards - 65).y);
    body += Text(at(-12, cards - 66), kInk, std::to_string(cards));
  }
  for (int level = 50; level <= kLevelCount; level += 50)
    body += Text(at(level, -72), kInk, std::to_string(level));
  // `winRates` must hold a rate for each level, in the same order.
  for (int i = 0; i < std::ssize(levels); ++i) {
    const int number = levels[i].number;
    body += dot(at(number, static_cast<float>(levels[i].data.map.Cards().size()) - 65), kCards);
    body += dot(at(number, 100 * winRates[i]), IsHardLevel(number) ? kHard : kOrdinary);
  }
  return Svg({980, 590}, "white", body);
}

}  // namespace torvane
