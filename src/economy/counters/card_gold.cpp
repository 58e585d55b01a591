/*
 * Keeps the number of gold cards as a saved value and redraws the counter through
 * actionCardChanged whenever SetCount stores one.
 */
#include "economy/counters/card_gold.h"

#include "engine/scene/binder.h"
#include "engine/ui/label.h"
#include "farm/controls/tool_models.h"
#include "frame/state/saved_int.h"

namespace torvane {
namespace {

const SavedInt kGoldCards("gold_card");

}  // namespace

int CardGold::Count() {
  return kGoldCards.Get();
}

void CardGold::SetCount(int value) {
  kGoldCards.Set(value);
  // Raised after saving, because the listening counter reads Count() again.
  actionCardChanged->Raise();
  PickItemModel::Instance().actionChanged.Raise();
}

TORVANE_COMPONENT(CardGold);

void CardGold::Bind(Binder& bind) {
  bind.Field("cardText", cardText);
}

void CardGold::OnWake() {
  actionCardChanged->Listen(this, &CardGold::RefreshCOntent);
}

void CardGold::RefreshCOntent() {
  cardText->SetText(Count());
}

}  // namespace torvane
