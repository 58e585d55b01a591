/*
 * Turns product numbers into display names and sends purchase requests to the platform.
 * ProductName settles the single products in a switch and the numbered families by range. BuyPiggy
 * and TakeCoinPiggyAsked share a saved flag that tells which piggy was asked for, one writing it
 * before the request and the other consuming it.
 */
#include "economy/shops/products.h"

#include <fmt/core.h>

#include "economy/offers/gift_data.h"
#include "frame/shortcuts.h"
#include "frame/state/data_manager.h"
#include "frame/state/saved_int.h"
#include "localization/amount_text.h"
#include "localization/main_text_ids.h"
#include "localization/phrase.h"
#include "platform/system_porting.h"

namespace torvane {
namespace {

constexpr int kPowerUpsText = 18;
constexpr int kOfferText = 53;
constexpr int kSweetGiftText = 56;
constexpr int kFirstBundleText = 146;
constexpr int kPiggyBankText = 155;

/// Kept with the request, since the store may answer only after the game has been closed. A save from before
/// the key existed answers for the star piggy, as it did then.
const SavedInt kCoinPiggyAsked("coin_piggy_asked");

}  // namespace

std::string PriceText(std::string_view price) {
  return fmt::format("${}", price);
}

std::string PriceText(float price) {
  return fmt::format("${}", price);
}

std::string ProductName(int product) {
  const auto counted = [](int count, std::string_view item) {
    return fmt::format("{} {}", AmountText(count), item);
  };
  const auto offer = [](std::string_view item) { return fmt::format("{}: {}", MainText(kOfferText), item); };
  const GiftData& offers = DataManager::FixedData();
  switch (product) {
    case kProductStarterPack: return offer(MainText(kFirstBundleText));
    case kProductFirstBuy:
      return offer(counted(DataManager::GetShopFirstCoinsCount(), MainText(main_text::kCoins)));
    case kProductPiggyBank: return MainText(kPiggyBankText);
    case kProductSweetGift: return MainText(kSweetGiftText);
    case kProductProgressPack: return offer(MainText(kPowerUpsText));
    case kProductFireworkPack: return offer(ToolName(BoosterType::Fireworks));
    case kProductLivesBundle: return offer(MainText(main_text::kLife));
    case kProductSeasonGift1:
    case kProductSeasonGift2:
      // The second gift gives 27 - 26 + 1, so its name ends in 2.
      return fmt::format("{} {}", Phrase("season_gift"), product - kProductSeasonGift1 + 1);
    case kProductFireworkAtTool:
    case kProductFireworkAtCard: return ToolName(BoosterType::Fireworks);
    case kProductNoAds: return Phrase("settings_no_ads");
  }
  // The switch has already returned for the single products, so upper bounds are enough to tell
  // the families apart: 1 to 6 are coins, 8 to 13 bundles, 17 to 19 joker packs, and 21 to 23
  // reach the last line. A new single product needs a case above, or it is taken for a family
  // member.
  if (product < kProductStarterPack) {
    return counted(DataManager::GetShopCoinsCount(product - kProductCoins), MainText(main_text::kCoins));
  }
  // Bundle names have consecutive text ids: product 10 gives 146 + 10 - 8 = 148.
  if (product < kProductFirstBuy) return MainText(kFirstBundleText + product - kProductBundle);
  // The joker count is read from every second entry of the bonus list: product 18 reads position
  // 2.
  if (product < kProductProgressPack) {
    return offer(
        counted(offers.jokerPack.bonus.at(2 * (product - kProductJokerPack)), ToolName(BoosterType::Joker)));
  }
  return counted(offers.extraCoins.bonus.at(product - kProductExtraCoins), MainText(main_text::kCoins));
}

void BuyProduct(int product) {
  PlayClick();
  SystemPorting::BuyItem(product);
}

void BuyPiggy(bool coinPiggy) {
  // Written before the request, so that the answer finds it however soon it comes. Both piggies
  // write it, so a star piggy request clears an older coin piggy one.
  kCoinPiggyAsked.SetFlag(coinPiggy);
  BuyProduct(kProductPiggyBank);
}

bool TakeCoinPiggyAsked() {
  // Read before it is cleared; a second call without a new request gives false.
  const bool asked = kCoinPiggyAsked.IsSet();
  kCoinPiggyAsked.SetFlag(false);
  return asked;
}

}  // namespace torvane
