/*
 * Shows the store's packs, the first-purchase offer and the gem piggy. OnEnter collapses the rows
 * and writes the fixed gem amounts, while RefreshContent redraws what can change and runs again on
 * each piggy change while the panel is enabled. The buy button only clicks.
 */
#include "economy/shops/ui_store.h"

#include "economy/piggy/piggy_bank_model.h"
#include "economy/shops/panel_gold_shop.h"
#include "engine/scene/binder.h"
#include "engine/ui/label.h"
#include "frame/shortcuts.h"
#include "localization/amount_text.h"
#include "platform/promotion/bottom_ads.h"

namespace torvane {
namespace {

const SavedInt kFirstHaveBought("first_have_bought");

}  // namespace

TORVANE_COMPONENT(UIStore);

bool UIStore::FirstHaveBought() {
  return kFirstHaveBought.IsSet();
}

// Unlike the extra coins flag, this one can be cleared again. The offer on screen follows at the
// next RefreshContent.
void UIStore::SetFirstHaveBought(bool value) {
  kFirstHaveBought.SetFlag(value);
}

void UIStore::Bind(Binder& bind) {
  UIBasePanel::Bind(bind);
  bind.Field("storeItems", storeItems).Field("buttonMore", buttonMore).Field("buttonLess", buttonLess);
  bind.Field("textGemsCount", textGemsCount).Field("objFirst", objFirst);
  bind.Field("objPiggy", objPiggy).Field("textPiggyCount", textPiggyCount);
  bind.Handler("OnButtonMoreTaped", &UIStore::OnButtonMoreTaped)
      .Handler("OnButtonLessTaped", &UIStore::OnButtonLessTaped);
  bind.Handler("OnButtonBuyTaped", &UIStore::OnButtonBuyTaped);
}

void UIStore::OnEnable() {
  PiggyBankModel::Instance().changeAction.Listen(this, &UIStore::RefreshContent);
}

void UIStore::OnDisable() {
  // The model is a singleton that does not belong to this panel, so the registration is dropped
  // whenever the panel is disabled.
  PiggyBankModel::Instance().changeAction.Forget(this);
}

void UIStore::OnEnter() {
  UIBasePanel::OnEnter();
  BottomAds::Instance().Hide();
  // Adds to the count that the coin shop keeps, so visits here also bring its first-buy offer and
  // the extra coins nearer.
  PanelGoldShop::CountVisit();
  ShowRows(false);
  // GemsCount has 14 entries, and at() throws if more labels than that are bound.
  for (size_t i = 0; i < textGemsCount.size(); ++i) textGemsCount[i]->SetText(AmountText(GemsCount.at(i)));
  RefreshContent();
}

void UIStore::RefreshContent() {
  objFirst->SetActive(!FirstHaveBought());
  textPiggyCount->SetText(std::to_string(PiggyBankModel::Instance().ShownGems()));
  // Relies on the order of PiggyStatus: the piggy is shown from ReadyToBuy onwards.
  objPiggy->SetActive(PiggyBankModel::Instance().ShownStatus() >= PiggyStatus::ReadyToBuy);
}

void UIStore::ShowRows(bool all) {
  // The first row stays visible in both states, so collapsing never empties the list.
  for (size_t i = 0; i < storeItems.size(); ++i) storeItems[i]->SetActive(all || i == 0);
  buttonMore->SetActive(!all);
  buttonLess->SetActive(all);
}

void UIStore::OnButtonMoreTaped() {
  PlayClick();
  ShowRows(true);
}

void UIStore::OnButtonLessTaped() {
  PlayClick();
  ShowRows(false);
}

void UIStore::OnButtonBuyTaped(int /*item*/) {
  PlayClick();
}

}  // namespace torvane
