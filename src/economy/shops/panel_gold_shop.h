#pragma once

#include <vector>

#include "frame/panels/panel_base.h"
#include "frame/state/saved_int.h"

namespace torvane {

class ExtraCoins;
class Label;
class ScrollView;

namespace saved {

// Offers that can be bought only once: the first purchase, and bundle [j].
inline const SavedInt kIsFirstGoBought("IsFirstGoBought");
inline const SavedInt kIsBigGiftBought("IsBigGiftBought");

}  // namespace saved

/// Sells coins and bundles for money.
class PanelGoldShop : public PanelBase {
 public:
  /// Visits of this shop and of UIStore.
  static int EnterTimes();
  static void CountVisit();

  void Bind(Binder& bind) override;
  void GetData() override;
  void OnEnter() override;
  void OnExit() override;
  void OnResume() override { OnMove(); }
  void OnDisable() override;

  void Buy(int index);
  void BuyPiggyBank();
  /// The grant of the coin piggy: its coins, announced, and the piggy emptied.
  static void PayCoinPiggy();
  void PiggyBankTip();
  void VideoGold();
  void ShowMore(bool value);
  /// Hides the particles that have scrolled out at the top.
  void OnMove();
  Routine ShowParticle(bool show, float time);

 private:
  void ShowGoldValue();
  void ShowPiggyBank();
  void ShowGoods();

  Ref<ExtraCoins> badge;
  Ref<ScrollView> scroll;
  Ref<Node> objFirstBuy;
  Ref<Label> textFirstCoinsCount;
  std::vector<Ref<Label>> goldValue;
  std::vector<Ref<Label>> goldPrice;
  std::vector<Ref<Node>> gift;
  std::vector<Ref<Label>> textBundlePrices;
  std::vector<Ref<Label>> textBundleCoinsCounts;
  std::vector<Ref<Label>> textBundleToolCounts;
  Ref<Node> moreButton;
  Ref<Node> lessButton;
  Ref<Node> piggyBankGo;
  Ref<Label> piggyBankGoldCountText;
  Ref<Image> piggyBankButtonImage;
  /// Lists every bundle not yet bought, not just the first.
  bool showMore = false;
};

}  // namespace torvane
