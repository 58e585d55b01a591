/*
 * Reads a text file of shapes and cuts each into bare boards of plain cards. A shape is either a
 * picture, one character a card, or a list of strokes that place cards freely; StackPicture and
 * DrawStrokes turn these into card places listed from the lowest up. CutShape then has
 * AssignLayers stack them, fits free cards into a grid, and lets BareBoard make the level data.
 * This is repeated for the small and large sizes, both stackings and the mirror image, and equal
 * results are kept once.
 */
#include "levels/shape.h"

#include <span>
#include <tuple>

#include "cardtable/rules/map_cell_code.h"
#include "engine/core/error.h"
#include "engine/core/files.h"
#include "engine/core/text.h"
#include "levels/card_overlap.h"
#include "levels/grid_embedding.h"

namespace torvane {
namespace {

using Lines = std::vector<std::string_view>;
using Cards = std::vector<CardPlace>;

constexpr float kLargestScale = 1.15f;

float Hundredths(float value) {
  // Adding zero turns a negative zero into a plain one.
  return std::round(value * 100) / 100 + 0.0f;
}

/// Cards lie the higher the more steps they are from a foundation; of two as far, the lower on screen wins.
Cards StackPicture(const Lines& rows, bool large, char stacking) {
  struct Mark {
    CardPlace place;
    int steps;
  };
  // Stands for a card that no chain of overlaps links to a foundation; such cards keep this value
  // and so end up on top.
  constexpr int kUnreached = 1000;
  std::vector<Mark> marks;
  for (int row = 0; row < std::ssize(rows); ++row) {
    for (int column = 0; column < std::ssize(rows[row]); ++column) {
      const char mark = rows[row][column];
      if (std::string_view(".o+*AB").find(mark) == std::string_view::npos)
        throw Error("unknown mark {}", mark);
      // '+' marks cards of the large cut alone. The check for unknown marks comes first, so it
      // covers both cuts.
      if (mark == '.' || (mark == '+' && !large)) continue;
      // Picture rows run downwards while y points up, hence the minus. '*' is a foundation in
      // either stacking, 'A' or 'B' just in its own.
      marks.push_back({{{0, row, column}, Vec2(column, -row) * kCellStep},
                       mark == stacking || mark == '*' ? 0 : kUnreached});
    }
  }
  // Spreads outwards from the foundations, one distance a round: in a chain of three overlapping
  // cards that starts at a foundation, the steps become 0, 1 and 2. No shortest chain is longer
  // than the number of cards, which bounds the rounds.
  for (int steps = 0; steps < std::ssize(marks); ++steps) {
    for (const Mark& from : marks) {
      if (from.steps != steps) continue;
      for (Mark& to : marks) {
        if (OverlapDepth(from.place, to.place) > 0) to.steps = std::min(to.steps, steps + 1);
      }
    }
  }
  const int width = static_cast<int>(rows.front().size());
  // Within a row the cards nearest the middle come first and so lie lower. In a width of 5, column
  // 2 scores 0 and columns 0 and 4 score 4; doubling keeps this whole for even widths.
  std::ranges::stable_sort(marks, {}, [&](const Mark& mark) {
    return std::tuple(mark.steps, mark.place.cell.row, std::abs(2 * mark.place.cell.column + 1 - width));
  });
  Cards cards;
  for (const Mark& mark : marks) cards.push_back(mark.place);
  return cards;
}

/// "4/6" is 4 in the small cut and 6 in the large one.
float SizedNumber(std::string_view word, bool large) {
  const auto sizes = Split(word, '/');
  const auto number = ParseNumber<float>(large ? sizes.back() : sizes.front());
  if (!number) throw Error("{} is not a number", word);
  return *number;
}

// "large", "both" and "around" are prefixes that act on the rest of the line by recursion; the
// other verbs place cards. "both card 3 0 10" gives a card at x 3 with angle -10 and one at x -3
// with angle 10.
Cards DrawStroke(std::span<const std::string_view> words, bool large) {
  if (words.empty()) throw Error("a line ends too early");
  const std::string_view verb = words.front();
  if (verb == "large") return large ? DrawStroke(words.subspan(1), large) : Cards{};
  if (verb == "both") {
    Cards cards;
    for (const CardPlace& card : DrawStroke(words.subspan(1), large)) {
      cards.push_back(card);
      cards.push_back({{}, {-card.position.x, card.position.y}, -card.angle});
    }
    return cards;
  }
  if (verb == "around" && words.size() > 1) {
    const float copies = SizedNumber(words[1], large);
    Cards cards;
    for (const CardPlace& card : DrawStroke(words.subspan(2), large)) {
      // Four copies are turned by 0, 90, 180 and 270 degrees, position and angle alike, so the
      // first stays as drawn.
      for (float i = 0; i < copies; ++i) {
        cards.push_back({{}, Rotated(card.position, 360 * i / copies), card.angle + 360 * i / copies});
      }
    }
    return cards;
  }

  std::vector<float> n;
  for (const std::string_view word : words.subspan(1)) n.push_back(SizedNumber(word, large));
  if (verb == "card" && n.size() == 3) return {{{}, {n[0], n[1]}, -n[2]}};
  // The numbers are count, centre x and y, first and last angle, and radius. A seventh is the
  // radius at the far end; without it n.back() is the first radius again, which keeps it constant.
  const bool round = (verb == "fan" || verb == "arc") && (n.size() == 6 || n.size() == 7);
  if (!round && !(verb == "line" && n.size() == 7)) throw Error("cannot read a line of \"{}\"", verb);

  Cards cards;
  for (float i = 0; i < n[0]; ++i) {
    // Runs from 0 to 1 with both ends included: five cards get 0, 0.25, 0.5, 0.75 and 1. A single
    // card takes the start, which avoids a division by zero.
    const float t = n[0] > 1 ? i / (n[0] - 1) : 0;
    if (round) {
      // Angle 0 points straight up from the centre. Cards of a fan lie along their spoke, those of
      // an arc across it.
      const float angle = -Lerp(n[3], n[4], t);
      const Vec2 spoke = Rotated({0, Lerp(n[5], n.back(), t)}, angle);
      cards.push_back({{}, Vec2{n[1], n[2]} + spoke, verb == "arc" ? angle + 90 : angle});
    } else {
      cards.push_back({{}, Lerp(Vec2{n[1], n[2]}, Vec2{n[4], n[5]}, t), -Lerp(n[3], n[6], t)});
    }
  }
  return cards;
}

/// Nudges apart the cards that barely touch, where that would leave the player in doubt.
void ClearSlivers(Cards& cards) {
  constexpr int kRounds = 200;
  constexpr float kNudge = 0.02f, kMargin = 0.03f;
  for (int round = 0; round < kRounds; ++round) {
    const std::vector<CardSet> clear = CardsBefore(CardsOver(cards, kClearOverlap + kMargin));
    const std::vector<CardSet> touching = CardsOver(cards, -kMargin);
    // Directions come from the places at the start of the round, so a push does not depend on the
    // pairs handled before it. Both cards move by 0.02, away from each other.
    const Cards before = cards;
    bool moved = false;
    for (int lower = 0; lower < std::ssize(cards); ++lower) {
      for (const int upper : touching[lower] - clear[lower]) {
        const Vec2 gap = before[upper].position - before[lower].position;
        cards[upper].position += gap * (kNudge / Length(gap));
        cards[lower].position -= gap * (kNudge / Length(gap));
        moved = true;
      }
    }
    if (!moved) return;
  }
  throw Error("some cards barely touch and have no room to move apart");
}

Cards DrawStrokes(const Lines& lines, bool large) {
  Cards cards;
  for (const std::string_view line : lines) {
    for (const CardPlace& card : DrawStroke(Words(line), large)) cards.push_back(card);
  }
  // The cards are counted before ClearSlivers, which puts them into CardSets.
  if (cards.empty() || std::ssize(cards) >= CardSet::kCapacity) throw Error("it has {} cards", cards.size());
  ClearSlivers(cards);
  const Vec2 centre = Bounds(cards).Centre();
  for (CardPlace& card : cards) {
    // Rounding moves a coordinate by at most 0.005, less than the margin ClearSlivers keeps.
    card.position = {Hundredths(card.position.x - centre.x), Hundredths(card.position.y - centre.y)};
    // Half a turn leaves the outline as it is and keeps the rank from standing on its head.
    card.angle = Hundredths(std::remainder(card.angle, 180.0f));
  }
  return cards;
}

void AssignLayers(Cards& cards) {
  const std::vector<CardSet> over = CardsOver(cards, 0);
  // Relies on the list running from the lowest card up: by the time a card is reached, its own
  // layer is final. Each card ends one layer above the highest card beneath it.
  for (int card = 0; card < std::ssize(cards); ++card) {
    for (const int upper : over[card]) {
      cards[upper].cell.layer = std::max(cards[upper].cell.layer, cards[card].cell.layer + 1);
    }
  }
}

LevelData BareBoard(Cards cards, bool free, bool mirrored) {
  const Cell first{0, std::ranges::min(cards, {}, [](auto& card) { return card.cell.row; }).cell.row,
                   std::ranges::min(cards, {}, [](auto& card) { return card.cell.column; }).cell.column};
  Cell last;
  for (CardPlace& card : cards) {
    card.cell = {card.cell.layer, card.cell.row - first.row, card.cell.column - first.column};
    last = {std::max(last.layer, card.cell.layer), std::max(last.row, card.cell.row),
            std::max(last.column, card.cell.column)};
  }
  // Needs the last column, so it waits for the first loop: with 6 as the last, column 1 becomes 5.
  // Subtracting from 0 keeps a zero from turning negative.
  for (CardPlace& card : cards) {
    if (!mirrored) break;
    card = {{card.cell.layer, card.cell.row, last.column - card.cell.column},
            {0 - card.position.x, card.position.y},
            0 - card.angle};
  }
  // Positions and angles are stored without their cells, so their order has to follow the cells.
  // It also lets equal cuts compare equal.
  std::ranges::sort(cards, {}, &CardPlace::cell);

  LevelData level;
  // The spare row and column are what centres a board on the table.
  level.map = CellGrid(last.layer + 1, last.row + 2, last.column + 2);
  for (const CardPlace& card : cards) {
    level.map.Set(card.cell, MapCellCode::kPlain);
    if (!free) continue;
    level.tableCardPos.push_back(card.position);
    level.tableCardAngle.push_back(card.angle);
  }
  const Vec2 fit = kPlayArea.Size() / Bounds(cards).Size();
  // Rounded down, since rounding up could push the board past the play area: 0.987 becomes 0.98.
  level.mapScale = std::min(kLargestScale, std::floor(std::min(fit.x, fit.y) * 100) / 100);
  return level;
}

Shape CutShape(std::string_view name, const Lines& lines) {
  if (lines.empty()) throw Error("it is empty");
  // Picture rows hold no spaces, so a space in the first line marks a shape made of strokes.
  const bool free = lines.front().find(' ') != std::string_view::npos;
  // A letter must read the right way round.
  const bool mayMirror = !name.starts_with("letter");
  const bool stacksTwoWays =
      std::ranges::any_of(lines, [](auto line) { return line.find('B') != line.npos; });

  Shape shape{std::string(name)};
  for (const bool large : {false, true}) {
    for (const char stacking : std::string_view(stacksTwoWays ? "AB" : "A")) {
      Cards cards = free ? DrawStrokes(lines, large) : StackPicture(lines, large, stacking);
      if (cards.empty()) throw Error("it has no cards");
      AssignLayers(cards);
      if (free && !EmbedInGrid(cards)) throw Error("no grid covers its cards the way they overlap");
      // When mirroring is not allowed both passes are the same, and the search for an equal cut
      // drops the second, as it does for a symmetric shape.
      for (const bool mirrored : {false, mayMirror}) {
        LevelData cut = BareBoard(cards, free, mirrored);
        if (std::ranges::find(shape.cuts, cut) == shape.cuts.end()) shape.cuts.push_back(std::move(cut));
      }
    }
  }
  return shape;
}

}  // namespace

std::vector<Shape> ReadShapes(const std::string& path) {
  constexpr std::string_view kHeading = "shape ";
  const std::string text = ReadFile(path);
  // The names and lines are views into `text`, which must outlive them.
  std::vector<std::pair<std::string_view, Lines>> drawings;
  for (const std::string_view raw : Split(text, '\n')) {
    const std::string_view line = Trim(Split(raw, '#').front());
    if (line.starts_with(kHeading)) {
      drawings.emplace_back(line.substr(kHeading.size()), Lines{});
    } else if (!line.empty()) {
      if (drawings.empty()) throw Error("{}: \"{}\" belongs to no shape", path, line);
      drawings.back().second.push_back(line);
    }
  }

  std::vector<Shape> shapes;
  std::string faults;
  // Errors are gathered so that one run names each faulty shape.
  for (const auto& [name, lines] : drawings) {
    try {
      shapes.push_back(CutShape(name, lines));
    } catch (const Error& error) {
      faults += fmt::format("\n  shape {}: {}", name, error.what());
    }
  }
  if (!faults.empty()) throw Error("{}:{}", path, faults);
  return shapes;
}

}  // namespace torvane
