#pragma once

#include <array>
#include <vector>

#include "cardtable/rules/level_data.h"
#include "cardtable/rules/map_cell_code.h"
#include "cardtable/rules/play_rules.h"
#include "engine/core/random.h"
#include "levels/card_set.h"

namespace torvane {

/// All that stays the same while a level is played.
struct Board {
  explicit Board(const LevelData& level);

  int Size() const { return static_cast<int>(cards.size()); }
  CardSet All() const { return CardSet::FirstCards(Size()); }
  CardSet OfType(CardType type) const { return byType[Index(type)]; }
  CardSet Uncovered(CardSet onTable) const;
  /// `wanted` and all that has to go first: the cards over them, and the keys and moss that hold any of
  /// these.
  CardSet NeededFor(CardSet wanted) const;
  /// The cards that can be taken sooner or later, ranks and counters aside, while `spared` stay.
  CardSet Reachable(CardSet spared = {}) const;
  /// The locks and vines that are closed while `onTable` are left.
  CardSet Held(CardSet onTable) const;

  std::vector<MapCellCode> cards;
  std::vector<CardSet> above;
  std::vector<CardSet> beneath;
  std::array<CardSet, Index(CardType::CandyBonus) + 1> byType;
  std::array<CardSet, kKeyGroupCount> keys, locks;
  std::array<CardSet, kMossGroupCount> moss, vines;
  CardSet gold, blue, arrows;
  /// What the goals need; the rest may stay on the table.
  CardSet needed;
  Goals goals;
  int chainMax;
  int kelpMax;
  int handCardCount;
  int bossCardCount;
};

struct Move {
  enum Kind : std::uint8_t { Pick, Draw, LeftJoker, SaveSlot };

  Kind kind;
  /// The table card of a Pick.
  std::uint8_t card = 0;

  static Move PickOf(int card) { return {Pick, static_cast<std::uint8_t>(card)}; }
};

/// A card that chance will choose. Only a joker fits it, so a win that meets one holds whatever it turns
/// out to be.
inline constexpr int kUnknownValue = -50;

/// A level in play: the card table without its scene, its tools and its reward bar.
struct Position {
  static constexpr int kHandCapacity = 96;

  struct HandCard {
    std::int8_t value;
    /// The `Index` of its `CardType`.
    std::int8_t type;
  };

  /// Deals and makes the first draw. Whatever `deal` leaves open comes from `luck`, or is unknown without it.
  Position(const Board& board, const Deal& deal, RandomSource* luck);

  /// The table cards that a tap would take or unwrap now.
  CardSet Playable() const;
  /// Plays a legal move. Cards that it adds to the hand come from `luck`, or are unknown without it.
  void Play(Move move, RandomSource* luck = nullptr);
  Outcome Result() const;
  /// With the points for all that is left over.
  int PassScore() const;
  void PushHand(int value, CardType type = CardType::Hand);

  const Board* board;
  CardSet onTable;
  CardSet uncovered;
  CardSet bandaged;
  /// The cards of the colour that a blue bonus card takes.
  CardSet blueBonusTargets;
  std::array<std::int8_t, CardSet::kCapacity> values{};
  /// From the bottom up.
  std::array<HandCard, kHandCapacity> hand{};
  int handCount = 0;
  int leftJokers = 0;
  int open = kNoOpenValue;
  /// kNoOpenValue while the save slot is empty.
  int saved = kNoOpenValue;
  int run = 0;
  int kelp = 0;
  int draws = 0;
  int score = 0;
  Goals done;

 private:
  void Tap(int card, RandomSource* luck);
  void Take(int card, bool byEffect);
  void Draw(RandomSource* luck);
  CardType TurnHandCard(int newRun);
  void TakeByEffect(CardSet cards);
  void AddHandCards(int count, RandomSource* luck);
  void SetRun(int newRun);
};

}  // namespace torvane
