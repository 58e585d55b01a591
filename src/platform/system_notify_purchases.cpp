/*
 * Turns the platform side's answers about purchases, shares and offerwall coins into goods.
 * NotifyItemBought parses the product number, sets the buyer flags, lets GrantGoods pay, adds
 * unlimited lives where the product carries them, and then tells listeners. Most goods go through
 * PanelBonusGet, some after a static there has been set to say which bundle or joker pack is
 * meant.
 */
#include "economy/lives/lives_model.h"
#include "economy/offers/gift_data.h"
#include "economy/piggy/ui_piggy_bank.h"
#include "economy/rewards/panel_bonus_get.h"
#include "economy/shops/extra_coins.h"
#include "economy/shops/panel_gold_shop.h"
#include "economy/shops/products.h"
#include "engine/app.h"
#include "engine/core/text.h"
#include "engine/storage/settings_store.h"
#include "engine/time/date_time.h"
#include "frame/panels/panel_manager.h"
#include "frame/shortcuts.h"
#include "frame/state/data_manager.h"
#include "frame/state/saved_keys.h"
#include "platform/promotion/ad_manager.h"
#include "platform/promotion/big_ad.h"
#include "platform/system_notify.h"
#include "platform/system_porting.h"

namespace torvane {
namespace {

using Bundle = PanelBonusGet::BonusType;

constexpr int kShareCoins = 30;
/// Products above this do not count as purchases of coins.
constexpr int kLastCountedProduct = 20;

void GrantCoins(int coins) {
  PanelBonusGet::Open(BonusOf(kCoinSlot, coins));
}

void GrantFirework(std::string_view statistics) {
  SystemPorting::SendStatisticsToAndroid(statistics);
  PanelBonusGet::Open(BonusOf(ToolSlot(BoosterType::Fireworks), 1));
}

// Single products are matched first, because some of their numbers lie inside the ranges tested
// below. A new single product therefore needs its own case, or a family may claim it.
void GrantGoods(int product) {
  switch (product) {
    case kProductStarterPack: return PanelBonusGet::Open(Bundle::SaleGift);
    case kProductFirstBuy: saved::kIsFirstGoBought.SetFlag(); return PanelBonusGet::Open(Bundle::FirstGift);
    case kProductPiggyBank:
      // One product number serves two piggy banks; this answer decides which of them pays out.
      if (TakeCoinPiggyAsked()) return PanelGoldShop::PayCoinPiggy();
      return UIPiggyBank::NotifyUserHaveBought();
    case kProductSweetGift: return PanelBonusGet::Open(Bundle::SweetGift);
    case kProductProgressPack: return PanelBonusGet::Open(Bundle::ProgressGift);
    case kProductFireworkPack: return PanelBonusGet::Open(Bundle::ToolGift);
    case kProductLivesBundle: return PanelBonusGet::Open(Bundle::LifeGift);
    case kProductSeasonGift1: return PanelBonusGet::Open(Bundle::SeasonGift1);
    case kProductSeasonGift2: return PanelBonusGet::Open(Bundle::SeasonGift2);
    case kProductFireworkAtTool: return GrantFirework("BuyTool7_1_ToolPos");
    case kProductFireworkAtCard: return GrantFirework("BuyTool7_1_CardPos");
    case kProductNoAds: return DataManager::SetAdsClose(true);
  }

  // What is left are the families.
  if (product < kProductStarterPack) {
    // The families are told apart by upper bounds alone, so these tests must stay in ascending
    // order. Subtracting the family's first number gives an index from 0: kProductCoins + 2 asks
    // for entry 2.
    GrantCoins(DataManager::GetShopCoinsCount(product - kProductCoins));
  } else if (product < kProductFirstBuy) {
    saved::kIsBigGiftBought[product - kProductBundle].SetFlag();
    // The index is in place before the panel opens. For kProductBundle + 3 it is 3, and
    // NotifyItemBought adds 6 hours of unlimited lives on top.
    PanelBonusGet::bundleIdx = product - kProductBundle;
    PanelBonusGet::Open(Bundle::NormalGift);
  } else if (product < kProductProgressPack) {
    PanelBonusGet::jokerBonusType = product - kProductJokerPack;
    PanelBonusGet::Open(Bundle::JokerGift);
  } else if (product < kProductFireworkPack) {
    GrantCoins(DataManager::FixedData().extraCoins.bonus.at(product - kProductExtraCoins));
  }
}

int UnlimitedLivesHours(int product) {
  switch (product) {
    case kProductCoins + 2:
    case kProductCoins + 5: return 2;
    case kProductBundle + 3: return 6;
    case kProductBundle + 4: return 12;
    case kProductBundle + 5: return 24;
    default: return 0;
  }
}

}  // namespace

void SystemNotify::NotifyItemBought(std::string_view text) {
  PanelManager& panels = PanelManager::Instance();
  // Takes down the overlay that SystemPorting::BuyItem put up. It comes before the parsing, so an
  // answer without a usable product also ends the wait.
  if (panels.IsOnTop(PanelType::Wait)) panels.ExitPanel();
  const int product = ParseNumber<int>(text).value_or(0);
  // Text that is no number became 0 above, so it stops here together with 0 and negative numbers.
  if (product < 1) return;

  // Both flags are set for any product, not just coins; they also silence the full-screen ads,
  // UIBigAd::TryToShow and StartAd.
  saved::kHaveBoughtGold.SetFlag();
  saved::kNoAds.SetFlag();
  // Read before the goods are granted and OnBought is raised, so the value passed on below is the
  // one that stood when the answer came.
  const bool withExtraCoins = *ExtraCoins::extraCoins > 0;
  if (product <= kLastCountedProduct) DataManager::ChangeBuyGoldCount(1);
  GrantGoods(product);
  if (const int hours = UnlimitedLivesHours(product))
    LivesModel::Instance().AddUnlimitedLivesTime(hours * kSecondsPerHour);
  OnBought->Raise();
  ExtraCoins::SetHasBoughtExtra(withExtraCoins);
  Settings().CopySoon();
}

void SystemNotify::NotifyShareCompleted(std::string_view) {
  if (*shareBonusType != 0) return;
  saved::kShareGold.Set(1);
  saved::kShareGoldAfter.Set(0);
  GrantCoins(kShareCoins);
}

void SystemNotify::NotifyOfferwallCoinsGot(std::string_view text) {
  // "25" pays 25 coins; zero, a negative number or text that is no number pays nothing and asks
  // for no copy.
  if (const int coins = ParseNumber<int>(text).value_or(0); coins > 0) {
    GrantCoins(coins);
    Settings().CopySoon();
  }
}

void SystemNotify::NotifyShowOurBigAd(std::string_view) {
  if (BigAd::Instance().hasBigAdLoaded) {
    OpenPanel(UIPanelType::UIBigAd);
  } else if (AdManager::isMoreGamesLoaded) {
    EnterPanel(PanelType::MoreGame);
  }
}

}  // namespace torvane
