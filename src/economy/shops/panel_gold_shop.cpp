/*
 * Runs the coin shop: an entry counts a visit, fills in prices and amounts, and decides which
 * offers are on show. ShowGoldValue writes the texts, ShowPiggyBank the piggy's state, and
 * ShowGoods the visible offers and the two toggles. They run on entry and again on the signals for
 * a purchase, a piggy change or the end of the extra coins. The buy handlers only send a request
 * to the store; PayCoinPiggy is the one method here that grants coins.
 */
#include "economy/shops/panel_gold_shop.h"

#include "economy/shops/extra_coins.h"
#include "economy/shops/products.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "frame/shortcuts.h"
#include "frame/state/data_manager.h"
#include "localization/amount_text.h"
#include "platform/promotion/bottom_ads.h"
#include "platform/system_notify.h"
#include "platform/system_porting.h"
#include "platform/video/rewarded_video.h"

namespace torvane {
namespace {

const SavedInt kEnterTimes("shop_enter_times");

constexpr int kFirstBuyVisit = 6;
constexpr int kClosesPerOfferwall = 4;
/// In world units.
constexpr float kListTop = 14;

}  // namespace

TORVANE_COMPONENT(PanelGoldShop);

int PanelGoldShop::EnterTimes() {
  return kEnterTimes.Get();
}

void PanelGoldShop::CountVisit() {
  kEnterTimes.Add(1);
}

void PanelGoldShop::Bind(Binder& bind) {
  PanelBase::Bind(bind);
  bind.Field("badge", badge).Field("scroll", scroll).Field("showMore", showMore);
  bind.Field("objFirstBuy", objFirstBuy).Field("textFirstCoinsCount", textFirstCoinsCount);
  bind.Field("goldValue", goldValue).Field("goldPrice", goldPrice).Field("gift", gift);
  bind.Field("textBundlePrices", textBundlePrices).Field("textBundleCoinsCounts", textBundleCoinsCounts);
  bind.Field("textBundleToolCounts", textBundleToolCounts);
  bind.Field("moreButton", moreButton).Field("lessButton", lessButton).Field("piggyBankGo", piggyBankGo);
  bind.Field("piggyBankGoldCountText", piggyBankGoldCountText)
      .Field("piggyBankButtonImage", piggyBankButtonImage);
  bind.Handler("Buy", &PanelGoldShop::Buy).Handler("BuyPiggyBank", &PanelGoldShop::BuyPiggyBank);
  bind.Handler("PiggyBankTip", &PanelGoldShop::PiggyBankTip).Handler("VideoGold", &PanelGoldShop::VideoGold);
  bind.Handler("ShowMore", &PanelGoldShop::ShowMore);
}

void PanelGoldShop::GetData() {
  PanelBase::GetData();
  DataManager::OnPiggyBankGoldChange->Listen(this, &PanelGoldShop::ShowPiggyBank);
  DataManager::OnPiggyBankGoldChange->Listen(this, &PanelGoldShop::ShowGoods);
  SystemNotify::OnBought->Listen(this, &PanelGoldShop::ShowGoods);
  scroll->scrolled.Listen(this, &PanelGoldShop::OnMove);
}

void PanelGoldShop::OnEnter() {
  // Must come before the refreshers, because the badge and ShowGoods both read the count: the
  // sixth visit itself already offers the first purchase.
  CountVisit();
  BottomAds::Instance().Init();
  PlaySound(SoundName::OpenGoldShop);
  SetActive(true);
  FadeMaskIn();
  ShowGoldValue();
  ShowPiggyBank();
  // Keeps the list expanded or collapsed as it was last left. The call is made for ShowGoods,
  // which also turns scrolling back on after OnExit turned it off.
  ShowMore(showMore);
  scroll->SetOffset(0);
  PanelBase::ShowParticle();
  // Dropped first, so that entering again without a disable in between does not leave two
  // registrations.
  ExtraCoins::actiionHaveBought->Forget(this);
  ExtraCoins::actiionHaveBought->Listen(this, &PanelGoldShop::ShowGoldValue);
}

void PanelGoldShop::OnExit() {
  scroll->SetEnabled(false);
  OnPause();
  PanelBase::OnExit();
  DataManager::ChangeExitGoldCount(1);
  const int closes = DataManager::GetExitGoldCount();
  // With closes at 4, 8 or 12 the remainder is 0 and the offerwall is requested. A count of 0 also
  // has remainder 0, hence the separate test.
  if (closes > 0 && closes % kClosesPerOfferwall == 0)
    SystemPorting::SendMesseageToAndroid(kMessageOfferwall);
}

void PanelGoldShop::OnDisable() {
  ExtraCoins::actiionHaveBought->Forget(this);
}

void PanelGoldShop::ShowGoldValue() {
  // First, so that the amounts shown are those that a purchase would grant.
  badge->RefreshContent();
  // goldValue here and gift below set the number of rows. The other lists are read with at(),
  // which throws if one is shorter, so they must match in length and order.
  for (int i = 0; i < std::ssize(goldValue); ++i) {
    goldValue[i]->SetText(AmountText(DataManager::GetShopCoinsCount(i)));
    goldPrice.at(i)->SetText(PriceText(DataManager::goldShopPrice.at(i)));
  }
  for (int j = 0; j < std::ssize(gift); ++j) {
    textBundlePrices.at(j)->SetText(PriceText(DataManager::bubblePrice.at(j)));
    textBundleCoinsCounts.at(j)->SetText(AmountText(DataManager::GetShopBundleCoinsCount(j)));
    textBundleToolCounts.at(j)->SetText("x" + std::to_string(DataManager::giftToolValue.at(j)));
  }
  textFirstCoinsCount->SetText(AmountText(DataManager::GetShopFirstCoinsCount()));
}

void PanelGoldShop::ShowPiggyBank() {
  const bool canBuy = DataManager::PiggyBankGoldCanBuy();
  piggyBankGo->SetActive(canBuy);
  piggyBankGoldCountText->SetText(AmountText(DataManager::GetPiggyBankGoldCount()));
  piggyBankButtonImage->SetGrey(!canBuy);
}

void PanelGoldShop::ShowGoods() {
  scroll->SetEnabled(true);
  objFirstBuy->SetActive(EnterTimes() >= kFirstBuyVisit && saved::kIsFirstGoBought.Get() == 0);
  int unbought = 0;
  // Collapsed, only the first unbought bundle is shown, yet every unbought one is counted for the
  // toggles. With bundle 0 bought and 1 and 2 not, bundle 1 is shown while unbought is 0, bundle 2
  // is hidden, and the final count of 2 brings up moreButton.
  for (int j = 0; j < std::ssize(gift); ++j) {
    const bool show = saved::kIsBigGiftBought[j].Get() == 0 && (showMore || unbought == 0);
    unbought += saved::kIsBigGiftBought[j].Get() == 0 ? 1 : 0;
    gift[j]->SetActive(show);
  }
  // With one bundle left, or none, the toggles would show or hide nothing.
  moreButton->SetActive(!showMore && unbought > 1);
  lessButton->SetActive(showMore && unbought > 1);
}

void PanelGoldShop::ShowMore(bool value) {
  showMore = value;
  ShowGoods();
}

void PanelGoldShop::Buy(int index) {
  BuyProduct(index);
}

void PanelGoldShop::BuyPiggyBank() {
  // Nothing is requested while the piggy cannot be bought. The true marks the request as the coin
  // piggy's, since the star piggy shares its product.
  if (DataManager::PiggyBankGoldCanBuy()) BuyPiggy(true);
}

void PanelGoldShop::PayCoinPiggy() {
  // Read once, before the piggy is emptied, so that the announced and the granted amounts agree.
  const int coins = DataManager::GetPiggyBankGoldCount();
  ShowCoinReward(coins);
  DataManager::ChangeGoldCount(coins);
  DataManager::SetPiggyBankGoldCount(0);
}

void PanelGoldShop::PiggyBankTip() {
  PlayClick();
  EnterPanel(PanelType::PiggyBank);
}

void PanelGoldShop::VideoGold() {
  PlayClick();
  RequestVideoOrApologise(kVideoFreeCoins, "0");
}

void PanelGoldShop::OnMove() {
  for (const auto& object : particle) object->SetActive(object->WorldPosition().y < kListTop);
}

Routine PanelGoldShop::ShowParticle(bool show, float time) {
  co_await Seconds(time);
  for (const auto& object : particle) object->SetActive(show);
}

}  // namespace torvane
