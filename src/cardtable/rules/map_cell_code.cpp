/*
 * Translates between cell codes and card descriptions through one table, in which each entry
 * serves two neighbouring codes. An entry's place gives it its codes, so inserting or moving one
 * changes what existing layouts mean. Decode indexes the table and Encode searches by calling
 * Decode, so the two cannot disagree.
 */
#include "cardtable/rules/map_cell_code.h"

#include <iterator>

#include "engine/core/error.h"

namespace torvane {
namespace {

using enum CardType;

constexpr MapCellCode Plain(CardType type, int group = 0) {
  return {.type = type, .group = group};
}

constexpr MapCellCode Gold(CardType type, int group = 0) {
  return {.type = type, .gold = true, .group = group};
}

constexpr MapCellCode Arrow(CardType type, int group, int upDown) {
  return {.type = type, .group = group, .upDown = upDown};
}

// clang-format off
constexpr MapCellCode kPairs[] = {
    /*  1 */ Plain(Normal), Gold(Normal), Plain(Joker), Plain(Bandage), Gold(Bandage),
    /* 11 */ Plain(Key, 0), Plain(Lock, 0), Gold(Lock, 0),
    /* 17 */ Plain(Key, 1), Plain(Lock, 1), Gold(Lock, 1),
    /* 23 */ Plain(Key, 2), Plain(Lock, 2), Gold(Lock, 2),
    /* 29 */ Plain(Key, 3), Plain(Lock, 3), Gold(Lock, 3),
    /* 35 */ Plain(Key, 4), Plain(Lock, 4), Gold(Lock, 4),
    /* 41 */ Plain(Moss, 0), Plain(Vine, 0), Gold(Vine, 0),
    /* 47 */ Plain(Moss, 1), Plain(Vine, 1), Gold(Vine, 1),
    /* 53 */ Arrow(UpDown, 0, kArrowUp), Arrow(UpDown, 0, kArrowDown),
    /* 57 */ Plain(Chain), Gold(Chain), Plain(Kelp), Gold(Kelp), Plain(Leaf), Gold(Leaf),
    /* 69 */ {.blue = true}, Gold(Moss, 0), Gold(Moss, 1),
    /* 75 */ Arrow(MossUpDown, 0, kArrowUp), Arrow(MossUpDown, 0, kArrowDown),
    /* 79 */ Arrow(MossUpDown, 1, kArrowUp), Arrow(MossUpDown, 1, kArrowDown),
    /* 83 */ Arrow(VineUpDown, 0, kArrowUp), Arrow(VineUpDown, 0, kArrowDown),
    /* 87 */ Arrow(VineUpDown, 1, kArrowUp), Arrow(VineUpDown, 1, kArrowDown),
};
// clang-format on
static_assert(2 * std::size(kPairs) == MapCellCode::kLast);

}  // namespace

// For code 14, (14 - 1) / 2 = 6 picks the lock of group 0, and the even code turns it face down.
// The empty code 0 throws as well, so walk the cells from Cards() rather than the whole grid.
MapCellCode MapCellCode::Decode(int code) {
  if (code == kHand) return Plain(Hand);
  if (code < 1 || code > kLast) throw Error("{} is not the cell code of a card", code);
  MapCellCode cell = kPairs[(code - 1) / 2];
  cell.faceDown = code % 2 == 0;
  return cell;
}

// Compares every field, so a group or an arrow set on a type that takes none finds no code. Hand
// cards lie outside the range searched and give an empty result.
std::optional<int> MapCellCode::Encode() const {
  for (int code = 1; code <= kLast; ++code) {
    if (Decode(code) == *this) return code;
  }
  return std::nullopt;
}

}  // namespace torvane
