#pragma once

#include <string_view>

#include "engine/core/app_local.h"
#include "engine/core/signal.h"

namespace torvane {

/// The number that selects a request to the platform side.
enum PlatformMessageCode {
  kMessageGood = 0,
  kMessageShare = 1,
  kMessageExitDialog = 2,
  kMessageFullScreenAd = 3,
  kMessageRateDialog = 6,
  kMessageMoreGames = 7,
  kMessageVideoAd = 8,
  kMessageCardBonus = 9,
  kMessageOfferwall = 10,
  kMessageFiveStars = 30,
  /// Plus the product, 1 to 30.
  kMessageBuyItem = 50,
  kMessageRank = 101,
  /// Each plus the level.
  kMessageEnterStage = 20000,
  kMessageWinStage = 30000,
  kMessageLoseStage = 40000,
};

/// The only road to the platform side: store, videos, sharing, statistics. No call ever fails; answers
/// come later, to SystemNotify.
class SystemPorting {
 public:
  static constexpr std::string_view package = "plain.cards.torvane";
  /// The class that serves these calls on a phone.
  static constexpr std::string_view androidPkg = "plain.cards.torvane.Game";

  static inline AppLocal<Signal<>> onOpenMore;

  static void SendMesseageToAndroid(int msg);
  static void SendStatisticsToAndroid(std::string_view msg);
  static void OnEvent(std::string_view content, std::string_view param);
  static void OnReward(std::string_view item, int count);
  static void OnUse(std::string_view item, int count);
  /// Something was bought with coins.
  static void OnExchange(std::string_view item, int count);
  static void SetCurrentLevel(int msg);

  /// Also shows the wait overlay.
  static void BuyItem(int itemIndex);
  static void OpenMore();
  /// Spares beginners and anyone who has paid.
  static void OpenFullScreenAd();
  static void OpenBigAd() { OpenFullScreenAd(); }
  /// Set SystemNotify::videoBonusType first.
  static void OpenVideoAd() { SendMesseageToAndroid(kMessageVideoAd); }
  static void OpenRank() { SendMesseageToAndroid(kMessageRank); }
  static void OpenShare() { SendMesseageToAndroid(kMessageShare); }
  static void OpenGood() { SendMesseageToAndroid(kMessageGood); }
  static void OpenExitDialog() { SendMesseageToAndroid(kMessageExitDialog); }
  static void OpenRateDialog() { SendMesseageToAndroid(kMessageRateDialog); }
  static void Open5Star() { SendMesseageToAndroid(kMessageFiveStars); }
  static void EnterStage(int stage) { SendMesseageToAndroid(kMessageEnterStage + stage); }
  static void WinStage(int stage) { SendMesseageToAndroid(kMessageWinStage + stage); }
  static void LoseStage(int stage) { SendMesseageToAndroid(kMessageLoseStage + stage); }
};

}  // namespace torvane
