/*
 * Gathers pictures of other games for full-screen showing and deals them out in turn. LoadItems
 * fills two parallel vectors, pictures and store links, which must change together because an
 * index found in one is used in the other. GetAdSprite picks by showIndex, and OpenMarket goes
 * from a picture back to its link.
 */
#include "platform/promotion/big_ad.h"

#include "engine/core/log.h"
#include "platform/promotion/ad_manager.h"

namespace torvane {
namespace {

constexpr PromotionSource kSource{"/newgame/bigad.php?id=0&lang=zh", "big_ad_string", "bigad", "_h.png"};
constexpr int kMostEntries = 5;
constexpr size_t kFewestPictures = 3;
constexpr float kPicturePause = 0.6f;
constexpr int kShowingsInATurn = 3;

bool IsSkipped(std::string_view address) {
  return address.find(AdManager::projId) != address.npos || address.find("90") != address.npos;
}

}  // namespace

Routine BigAd::LoadItems() {
  const bool cached = !kSource.CachedList().empty();
  if (!cached) co_await kSource.FetchList();
  const auto entries = PromotionSource::Pairs(kSource.CachedList(), PromotionSource::LinkFirst);
  int processed = 0;
  for (const PromotionEntry& entry : entries) {
    if (IsSkipped(entry.pictureAddress)) continue;
    Sprite picture;
    // An entry of this game itself keeps an empty picture, so it adds nothing but still counts
    // toward kMostEntries.
    if (!entry.IsOwnGame()) co_await kSource.LoadPicture(entry, picture);
    if (picture) {
      spriteBigAd.push_back(picture);
      listMarketUrl.push_back(*entry.link);
    }
    hasStartAdLoaded = true;
    if (++processed == kMostEntries) break;
    co_await Seconds(kPicturePause);
  }
  SortByClickCOunt();
  hasBigAdLoaded = spriteBigAd.size() >= kFewestPictures;
  AdManager::Instance().CheckLoadAd();
  // With a cached list, loading never waited for this fetch, and the reply leaves the pictures
  // already loaded as they are.
  if (cached) co_await kSource.FetchList();
}

void BigAd::SortByClickCOunt() {
  for (size_t i = 0; i < listMarketUrl.size(); ++i) {
    // Starting j at 0 puts the least tapped first: taps 5, 0, 2 become 0, 5, 2 and then 0, 2, 5.
    for (size_t j = 0; j < listMarketUrl.size(); ++j) {
      if (listMarketUrl[i].Taps().Get() >= listMarketUrl[j].Taps().Get()) continue;
      std::swap(listMarketUrl[i], listMarketUrl[j]);
      std::swap(spriteBigAd[i], spriteBigAd[j]);
    }
  }
}

Sprite BigAd::GetAdSprite() {
  if (!HasPictures()) return {};
  // The third call moves on before returning, so without taps calls 1 and 2 give picture 0 and
  // calls 3 to 5 give picture 1.
  if (++showTimes == kShowingsInATurn) NextTurn();
  return spriteBigAd[showIndex % spriteBigAd.size()];
}

void BigAd::OpenMarket(const Sprite& shown) {
  const size_t index = std::ranges::find(spriteBigAd, shown) - spriteBigAd.begin();
  if (index == spriteBigAd.size()) return;
  const StoreLink& link = listMarketUrl[index];
  link.Taps().Add(1);
  link.Open();
  LogDebug("{}", link.Text());
  NextTurn();
}

void BigAd::NextTurn() {
  ++showIndex;
  showTimes = 0;
}

}  // namespace torvane
