/*
 * Fills and runs the offer pages, whose subclasses differ mainly in gift type, first product and
 * the way amounts are written. Init must come first, as it finds the animator that the base OnExit
 * uses and writes the price and contents from the fixed data. OnEnter then runs at each opening
 * and decides from the remaining time whether the page is active.
 */
#include "economy/offers/gift_pages.h"

#include "economy/offers/timer_gift_icon.h"
#include "economy/shops/products.h"
#include "engine/animation/animator.h"
#include "engine/core/text.h"
#include "engine/scene/binder.h"
#include "engine/ui/label.h"
#include "frame/shortcuts.h"
#include "frame/state/data_manager.h"
#include "frame/utility.h"
#include "localization/amount_text.h"

namespace torvane {

TORVANE_COMPONENT(PanelSaleOff);
TORVANE_COMPONENT(PanelProgressPack);
TORVANE_COMPONENT(PanelExtraGold);
TORVANE_COMPONENT(PanelToolGift);
TORVANE_COMPONENT(PanelLifeGift);
TORVANE_COMPONENT(PanelJokerPack);
TORVANE_COMPONENT(PanelSeasonGift);

PanelSaleOff::PanelSaleOff() : PanelGiftBase(GiftType::StarterPack, kProductStarterPack) {}
PanelProgressPack::PanelProgressPack() : PanelGiftBase(GiftType::ProgressBooster, kProductProgressPack) {}
PanelExtraGold::PanelExtraGold() : PanelGiftBase(GiftType::ExtraCoins, kProductExtraCoins) {}
PanelToolGift::PanelToolGift() : PanelGiftBase(GiftType::FireworkBlast, kProductFireworkPack) {}
PanelLifeGift::PanelLifeGift() : PanelGiftBase(GiftType::LivesBundle, kProductLivesBundle) {}
PanelJokerPack::PanelJokerPack() : PanelGiftBase(GiftType::JokerPack, kProductJokerPack) {}
PanelSeasonGift::PanelSeasonGift() : PanelGiftBase(GiftType::SeasonGift, kProductSeasonGift1) {}

void PanelGiftBase::Bind(Binder& bind) {
  bind.Field("priceText", priceText).Field("bonusText", bonusText).Field("timeText", timeText);
  bind.Field("exitButton", exitButton).Handler("Buy", &PanelGiftBase::Buy);
}

void PanelGiftBase::Init() {
  animator = GetNode().GetBelow<Animator>();
  // Started here and not in OnEnter, so that repeated openings do not pile up timers.
  Every(1, 1, [this] { ShowTime(); });
  ShowPrice();
  ShowBonus();
}

void PanelGiftBase::OnEnter() {
  constexpr float kExitDelay = 2;
  SetActive(TimerGiftIcon::GetTimerPackTime(giftType) > 0);
  ShowTime();
  exitButton->SetActive(false);
  // A call left from an earlier opening would otherwise show the exit button before its two
  // seconds are up.
  showExit.Cancel();
  showExit = After(kExitDelay, [this] { exitButton->SetActive(true); });
}

void PanelGiftBase::OnExit() {
  animator->SetTrigger("Close");
}

void PanelGiftBase::Buy(int index) {
  // The products of one page must be numbered consecutively: Buy2 of the season page asks for the
  // one after kProductSeasonGift1.
  BuyProduct(firstProduct + index);
}

void PanelGiftBase::ShowPrice() {
  const auto prices = Split(DataManager::FixedData().Pack(giftType).price, ',');
  // The labels set the count: surplus prices are ignored, but too few make at() throw.
  for (size_t i = 0; i < priceText.size(); ++i) priceText[i]->SetText(PriceText(prices.at(i)));
}

void PanelGiftBase::ShowBonus() {
  const std::vector<int>& bonus = DataManager::FixedData().Pack(giftType).bonus;
  for (int i = 0; i < std::ssize(bonusText); ++i) {
    // With the default IsPlain, a bonus list of 3 and 500 reads "x3" and then AmountText(500).
    bonusText[i]->SetText(IsPlain(i) ? AmountText(bonus.at(i)) : "x" + std::to_string(bonus.at(i)));
  }
}

void PanelGiftBase::ShowTime() {
  timeText->SetText(Utility::GetWatchString(TimerGiftIcon::GetTimerPackTime(giftType)));
}

void PanelSeasonGift::Bind(Binder& bind) {
  PanelGiftBase::Bind(bind);
  bind.Field("tittle", tittle);
  bind.Handler("Buy1", &PanelSeasonGift::Buy1).Handler("Buy2", &PanelSeasonGift::Buy2);
}

void PanelSeasonGift::Init() {
  PanelGiftBase::Init();
  ShowTittle();
}

void PanelSeasonGift::ShowTittle() {
  // Counts months from March, so that December to February stay together: March gives 0, December
  // 9 and February 11, and dividing by 3 yields titles 0, 3 and 3.
  const int monthsSinceMarch = (Utility::Now().Month() + 9) % 12;
  ShowOnly(tittle, monthsSinceMarch / 3);
}

}  // namespace torvane
