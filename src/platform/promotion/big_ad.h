#pragma once

#include <vector>

#include "frame/singleton.h"
#include "platform/promotion/promotion_source.h"

namespace torvane {

/// The full-screen pictures of other games, handed out in turn.
class BigAd : public BaseSingleton<BigAd> {
 public:
  Routine LoadItems();
  bool HasPictures() const { return !spriteBigAd.empty(); }
  /// Empty while there are none.
  Sprite GetAdSprite();
  /// Opens the game of that picture, which the turn may have left since it was handed out.
  void OpenMarket(const Sprite& shown);
  void SortByClickCOunt();

  /// There are at least three pictures.
  bool hasBigAdLoaded = false;
  bool hasStartAdLoaded = false;

 private:
  void NextTurn();

  std::vector<Sprite> spriteBigAd;
  std::vector<StoreLink> listMarketUrl;
  size_t showIndex = 0;
  int showTimes = 0;
};

}  // namespace torvane
