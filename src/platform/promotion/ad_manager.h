#pragma once

#include <string>
#include <vector>

#include "engine/core/app_local.h"
#include "engine/core/signal.h"
#include "frame/singleton.h"
#include "platform/promotion/promotion_source.h"

namespace torvane {

/// Loads the lists of other games, one after another as the player reaches levels. Each list of links runs
/// parallel to a list of pictures.
class AdManager : public MonoSingleton<AdManager> {
 public:
  /// Pictures whose address contains this are of this game itself.
  static constexpr std::string_view projId = "101";
  /// One big entry and four small ones.
  static constexpr int kMoreGamesShown = 5;

  static inline AppLocal<bool> isIconAdReady;
  static inline AppLocal<Signal<>> actionIconAdReady;
  static inline AppLocal<bool> isMoreGamesLoaded;
  /// Of those shown, how many were never tapped.
  static inline AppLocal<int> moreGameCount;
  static inline AppLocal<Signal<>> actionMoreGamesChanged;

  /// Does nothing if the manager exists.
  static void Create();
  static void UpdateMoreCount();

  void OnStart() override;
  void OnDestroy() override { actionMoreGamesChanged->Clear(); }

  /// Starts the first stage that is due and has not run.
  void CheckLoadAd();
  static int GetIconAdTapTimes(const StoreLink& url) { return url.IconTaps().Get(); }

  // Entry 0 is the big one. Only while isMoreGamesLoaded.
  bool IsMoreTaped(int index) const { return GetMoreMarketUrl(index).Taps().IsSet(); }
  const StoreLink& GetMoreMarketUrl(int index) const;
  const Sprite& GetMoreMarketSprite(int index) const;

  std::vector<StoreLink> adLoadedMarketURL;
  std::vector<Sprite> listAppIconSprite;
  std::vector<StoreLink> leftAdUrl;
  std::vector<Sprite> leftAdSprite;
  bool isLeftLoaded = false;

 private:
  using ListReader = Routine (AdManager::*)(std::string);

  void AddBuildInAds();
  Routine LoadList(const PromotionSource& source, ListReader read);
  std::vector<PromotionEntry> ParseNetContent(std::string_view content) const;
  Routine LoadIconAdSprite(std::string list);
  void IconAdSort();
  Routine ParseLeftNextContent(std::string list);
  Routine LoadMoreGamesContent(std::string list);

  std::vector<StoreLink> listMarketUrlBigMore;
  std::vector<Sprite> listSpriteBigMore;
  std::vector<StoreLink> listMarketUrlSmallMore;
  std::vector<Sprite> listSpriteSmallMore;
  bool hadLoadIcon = false;
  bool hadLoadBig = false;
  bool hadLoadLeft = false;
  bool hadLoadMore = false;
};

}  // namespace torvane
