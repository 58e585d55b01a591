/*
 * Tells which mechanics a level uses and on which level each one is introduced. MechanicsOf judges
 * by the board, the goals and the fixed deals, while FirstLevelOf is a plain table lookup.
 */
#include "levels/mechanic.h"

#include "levels/lesson.h"

namespace torvane {

int FirstLevelOf(Mechanic mechanic) {
  // One entry for each Mechanic in the order of the enum: Lock is third there and gives 15. A
  // mechanic added to the enum needs its entry at the same place.
  constexpr int kFirstLevels[] = {
      11, 13, 15, kSaveSlotLevel, 22, 27, kRunTargetLevel, 40, 46, 52, 57, 65, 72, 81, 89, 97, 107};
  return kFirstLevels[Index(mechanic)];
}

Mechanics MechanicsOf(const LevelData& level) {
  const Board board(level);
  const auto has = [&](CardType type) { return !board.OfType(type).Empty(); };
  // One fixed deal with the code among its hand cards is enough; the table cards of the deals are
  // not looked at.
  const auto deals = [&](int value) {
    return std::ranges::any_of(
        level.deals, [&](const Deal& deal) { return std::ranges::count(deal.fixedHandCrad, value); });
  };
  // Vine counts only when both Vine and Moss cards are on the board.
  const std::pair<Mechanic, bool> signs[] = {
      {Mechanic::TableJoker, has(CardType::Joker)},
      {Mechanic::LeftJoker, level.bossCardCount > 0},
      {Mechanic::Lock, has(CardType::Lock)},
      {Mechanic::SaveSlot, level.isUseSave},
      {Mechanic::Bandage, has(CardType::Bandage)},
      {Mechanic::UpDown, has(CardType::UpDown)},
      {Mechanic::RunTarget, level.targetCombo > 0},
      {Mechanic::Vine, has(CardType::Vine) && has(CardType::Moss)},
      {Mechanic::Chain, has(CardType::Chain)},
      {Mechanic::BlueCard, !board.blue.Empty()},
      {Mechanic::Kelp, has(CardType::Kelp)},
      {Mechanic::Leaf, has(CardType::Leaf)},
      {Mechanic::RedBonus, deals(kDealRedBonus)},
      {Mechanic::CandyBonus, deals(kDealCandyBonus)},
      {Mechanic::BlueBonus, deals(kDealBlueBonus)},
      {Mechanic::MossUpDown, has(CardType::MossUpDown)},
      {Mechanic::VineUpDown, has(CardType::VineUpDown)},
  };
  Mechanics mechanics;
  for (const auto& [mechanic, present] : signs) {
    if (present) mechanics.insert(mechanic);
  }
  return mechanics;
}

}  // namespace torvane
