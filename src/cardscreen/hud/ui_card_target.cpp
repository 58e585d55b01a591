/*
 * Shows what is still to be collected for the level's goals and swaps each count for a mark once
 * it is met. The numbers are read from GameManager at each ShowCount, so the panel keeps no copy
 * that could go stale.
 */
#include "cardscreen/hud/ui_card_target.h"

#include "cardtable/game_manager.h"
#include "economy/counters/card_gold.h"
#include "engine/scene/binder.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"

namespace torvane {
namespace {

constexpr float kMargins = 90;

}  // namespace

TORVANE_COMPONENT(UI_CardTarget);

void UI_CardTarget::Bind(Binder& bind) {
  bind.Field("slot", slot).Field("targetText", targetText).Field("mark", mark).Field("neighbour", neighbour);
  bind.Field("transformBackground", transformBackground).Field("transformGrid", transformGrid);
}

void UI_CardTarget::Initialize() {
  slot[kBlueSlot]->SetActive(GameManager::Instance().blueCardCount > 0);
  slot[kRunSlot]->SetActive(GameManager::Instance().targetCombo > 0);
  ShowCount();
  // Must follow ShowCount, which has just raised this to the table's present count.
  CardGold::collectCardCount = 0;
}

void UI_CardTarget::ShowCount() {
  const GameManager& table = GameManager::Instance();
  const auto showMissing = [this](Slot index, int missing) {
    targetText[index]->SetText("X" + std::to_string(missing));
    targetText[index]->SetActive(missing > 0);
    mark[index]->SetActive(missing <= 0);
  };
  // Three of five cards collected shows X2; at five the text gives way to the mark.
  showMissing(kBlueSlot, table.blueCardCount - table.currentBlueCard);
  showMissing(kGoldSlot, table.targetCard - table.currentTargetCard);
  targetText[kRunSlot]->SetText(std::to_string(table.currentTargetCombo) + "/" +
                                std::to_string(table.targetCombo));
  mark[kRunSlot]->SetActive(table.currentTargetCombo >= table.targetCombo);

  // Keeps the highest count reached, so a card that goes back to the table does not lower it.
  CardGold::collectCardCount = std::max(*CardGold::collectCardCount, table.currentTargetCard);
}

void UI_CardTarget::OnLayout() {
  // A grid of 300 in a background of 350 gives 300 + 90 - 350 = 40, which the neighbour loses. The
  // next pass then finds 0 and stops.
  const Vec2 growth{transformGrid->Size().x + kMargins - transformBackground->Size().x, 0};
  if (growth.x == 0) return;
  transformBackground->SetSize(transformBackground->Size() + growth);
  neighbour->SetSize(neighbour->Size() - growth);
}

}  // namespace torvane
