/*
 * Packs each request into a named call with its arguments and hands it to the app's platform
 * service. Many requests share "saveParam" and differ only in the number they send. Call is the
 * single way out, and it drops standard exceptions, so callers get no sign of failure.
 */
#include "platform/system_porting.h"

#include "engine/app.h"
#include "engine/core/log.h"
#include "engine/platform_side.h"
#include "frame/shortcuts.h"
#include "frame/state/data_manager.h"
#include "frame/state/saved_keys.h"
#include "levels/level_data_manager.h"

namespace torvane {
namespace {

constexpr int kFirstLevelWithAds = 6;

void Call(const PlatformCall& call) {
  try {
    App::Current().GetServices().platform.Call(call);
  } catch (const std::exception&) {
    // Play goes on whatever becomes of a request.
  }
}

}  // namespace

void SystemPorting::SendMesseageToAndroid(int msg) {
  Call({"saveParam", {msg}});
}

void SystemPorting::SendStatisticsToAndroid(std::string_view msg) {
  LogDebug("{}", msg);
  Call({"sendStatistics", {std::string(msg)}});
}

void SystemPorting::OnEvent(std::string_view content, std::string_view param) {
  Call({"onEvent", {std::string(content), std::string(param)}});
}

void SystemPorting::OnReward(std::string_view item, int count) {
  Call({"onReward", {std::string(item), count}});
}

void SystemPorting::OnUse(std::string_view item, int count) {
  Call({"onUse", {std::string(item), count}});
}

void SystemPorting::OnExchange(std::string_view item, int count) {
  Call({"onExchange", {std::string(item), count}});
}

void SystemPorting::SetCurrentLevel(int msg) {
  Call({"setCurrentLevel", {msg}});
}

void SystemPorting::BuyItem(int itemIndex) {
  // Opened before the request goes out, so that it is already up for NotifyItemBought to close.
  // Product 3 is sent as 53; products 1 to 30 fill 51 to 80, below the code for the leaderboard.
  EnterPanel(PanelType::Wait);
  SendMesseageToAndroid(kMessageBuyItem + itemIndex);
}

void SystemPorting::OpenMore() {
  SendMesseageToAndroid(kMessageMoreGames);
  onOpenMore->Raise();
}

void SystemPorting::OpenFullScreenAd() {
  if (DataManager::GetAdsClose() || saved::kHaveBoughtGold.Get() != 0) return;
  // 5 open levels still send nothing; 6 is the first count that does.
  if (LevelDataManager::Instance().OpenLevelsCount() < kFirstLevelWithAds) return;
  SendMesseageToAndroid(kMessageFullScreenAd);
}

}  // namespace torvane
