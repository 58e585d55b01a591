/*
 * Takes the game's platform calls, logs them and acts on the message codes that arrive through
 * saveParam. Purchases, videos, shares and quitting go through a HostDialog, whose confirmation
 * posts the answer or quits; the other codes served end in a notice that answers nothing. Show
 * keeps at most one dialog up, held in `dialog`.
 */
#include "host/desktop_platform.h"

#include "economy/shops/products.h"
#include "engine/app.h"
#include "engine/core/log.h"
#include "frame/shortcuts.h"
#include "host/host_dialog.h"
#include "levels/level_data_manager.h"
#include "localization/phrase.h"
#include "platform/system_porting.h"

namespace torvane {
namespace {

constexpr int kRateText = 12;
constexpr int kMoreGamesText = 153;
constexpr int kDownloadText = 154;

void Answer(std::string handler, std::string argument = {}) {
  App::Current().PostAnswer("SystemNotify", std::move(handler), std::move(argument));
}

}  // namespace

void DesktopPlatform::OnLaunch() {
  Answer("NotifyVideoReady", "1");
  Answer("NotifyOfferwallStatus", "0");
}

void DesktopPlatform::Call(const PlatformCall& call) {
  std::string line = call.method;
  for (const auto& argument : call.arguments) {
    line += std::visit([](const auto& value) { return fmt::format(" {}", value); }, argument);
  }
  LogDebug("platform: {}", line);
  // The first argument must hold an int: std::get throws on another type, and at() on an empty
  // list.
  if (call.method == "saveParam") Serve(std::get<int>(call.arguments.at(0)));
}

void DesktopPlatform::OpenUrl(const std::string& url) {
  // The game's links lead into a phone's store.
  LogDebug("platform: open {}", url);
  SayUnavailable(MainText(kDownloadText));
}

void DesktopPlatform::Serve(int code) {
  // The distance from kMessageBuyItem is the product number, so kMessageBuyItem + 3 sells product
  // 3. The base code itself is no sale.
  if (code > kMessageBuyItem && code <= kMessageBuyItem + int{kLastProduct})
    return Sell(code - kMessageBuyItem);
  switch (code) {
    case kMessageVideoAd: Show("HostVideo", [] { Answer("NotifyVideoWatched"); }); break;
    case kMessageExitDialog: Show("HostExit", [] { App::Current().RequestQuit(); }); break;
    case kMessageShare: Share(); break;
    case kMessageGood:
    case kMessageRateDialog:
    case kMessageFiveStars: SayUnavailable(MainText(kRateText)); break;
    case kMessageMoreGames: SayUnavailable(MainText(kMoreGamesText)); break;
    case kMessageRank: SayUnavailable(Phrase("leaderboard")); break;
  }
}

void DesktopPlatform::Sell(int product) {
  // A cancelled dialog posts nothing, so the game hears of confirmed purchases only.
  Show("HostPurchase", [product] {
    Answer("NotifyItemBought", std::to_string(product));
  }).SetDetail(ProductName(product));
}

void DesktopPlatform::Share() {
  constexpr int kShareText = 13;
  const std::string line = Phrase("host_share_line", LevelDataManager::Instance().OpenLevelsCount());
  // The text is copied before the dialog opens; if that fails, the notice shows and no share is
  // reported.
  if (!copy(line)) return SayUnavailable(MainText(kShareText));
  // The answer waits for the dialog, which would hide the reward.
  Show("HostShare", [] { Answer("NotifyShareCompleted"); }).SetDetail(line);
}

void DesktopPlatform::SayUnavailable(std::string_view what) {
  Show("HostNotice").SetDetail(what);
}

HostDialog& DesktopPlatform::Show(std::string_view layout, std::function<void()> onConfirm) {
  // Cancelled before the new one opens, which also drops its callback unanswered.
  if (dialog) dialog->Cancel();
  dialog = HostDialog::Open(layout, std::move(onConfirm));
  return *dialog;
}

}  // namespace torvane
