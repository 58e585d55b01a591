#pragma once

#include <string>
#include <string_view>

namespace torvane {

/// The store's products. A family is numbered on from its first member.
enum PurchaseItemIndex {
  kProductCoins = 1,
  kProductStarterPack = 7,
  kProductBundle = 8,
  kProductFirstBuy = 14,
  kProductPiggyBank = 15,
  kProductSweetGift = 16,
  kProductJokerPack = 17,
  kProductProgressPack = 20,
  kProductExtraCoins = 21,
  kProductFireworkPack = 24,
  kProductLivesBundle = 25,
  kProductSeasonGift1 = 26,
  kProductSeasonGift2 = 27,
  kProductFireworkAtTool = 28,
  kProductNoAds = 29,
  kProductFireworkAtCard = 30,
  kLastProduct = 30,
};

/// "$1.99"
std::string PriceText(std::string_view price);
std::string PriceText(float price);

/// In the current language.
std::string ProductName(int product);

/// What a real-money button does: a click, then the request.
void BuyProduct(int product);
/// The star piggy and the coin shop's coin piggy are sold as one product; the answer pays the one asked for.
void BuyPiggy(bool coinPiggy);
/// Whether the piggy last asked for is the coin piggy. Asking forgets it, so that it is paid once.
bool TakeCoinPiggyAsked();

}  // namespace torvane
