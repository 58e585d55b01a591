/*
 * Handles the panels from which the player asks for a video. A button stores the kind and sends
 * the request; the payment comes later through SystemNotify, which may open PanelVideoAgain for
 * another round. FreeCoinsAndBoosters also keeps the saved count that decides the random coin
 * amounts, and refreshes its meter and jackpot tip while it is open.
 */
#include "platform/video/video_panels.h"

#include "daily_rewards/jackpot/jackpot_modle.h"
#include "engine/scene/binder.h"
#include "frame/shortcuts.h"
#include "frame/state/saved_int.h"
#include "platform/promotion/bottom_ads.h"
#include "platform/system_notify.h"
#include "platform/system_porting.h"
#include "platform/video/rewarded_video.h"
#include "platform/video/video_widgets.h"

namespace torvane {
namespace {

const SavedInt kWatchRandomCount("watch_random_count");
const SavedInt kNormalVideoCount("NormalVideoCount");

/// The kind becomes the pending one even when no video is ready.
void AskForVideo(RewardedVideoKind kind, std::string_view placement) {
  SystemNotify::videoBonusType = kind;
  PlayClick();
  // No else is needed: RequireVideoReady shows the tip itself.
  if (RequireVideoReady()) RequestVideo(kind, placement);
}

}  // namespace

TORVANE_COMPONENT(PanelVideo);
TORVANE_COMPONENT(PanelVideoAgain);
TORVANE_COMPONENT(FreeCoinsAndBoosters);

void PanelVideo::Bind(Binder& bind) {
  PanelBase::Bind(bind);
  bind.Handler("WatchVideo", &PanelVideo::WatchVideo).Handler("VideoAgain", &PanelVideo::WatchVideo);
}

void PanelVideo::WatchVideo() {
  OnCloseButtonTaped();
  // Sends no kind of its own, so whoever opens this panel must have set videoBonusType.
  SystemPorting::OpenVideoAd();
}

void PanelVideoAgain::Bind(Binder& bind) {
  PanelVideo::Bind(bind);
  // The base has bound this name to WatchVideo; here it is bound again to the method that sets the
  // kind itself.
  bind.Handler("VideoAgain", &PanelVideoAgain::VideoAgain);
}

void PanelVideoAgain::VideoAgain() {
  BottomAds::Instance().Init();
  OnCloseButtonTaped();
  RequestVideo(kVideoFreeCoins, "free_coins_again");
}

int FreeCoinsAndBoosters::WatchRandomCount() {
  return kWatchRandomCount.Get();
}

void FreeCoinsAndBoosters::SetWatchRandomCount(int value) {
  kWatchRandomCount.Set(value);
}

void FreeCoinsAndBoosters::Bind(Binder& bind) {
  PanelBase::Bind(bind);
  bind.Field("meter", meter).Field("objJackpotTip", objJackpotTip);
  bind.Handler("OnButtonWatch1Taped", &FreeCoinsAndBoosters::OnButtonWatch1Taped);
  bind.Handler("OnButtonWatchRandomTaped", &FreeCoinsAndBoosters::OnButtonWatchRandomTaped);
  bind.Handler("OnButtonWatchBooterTaped", &FreeCoinsAndBoosters::OnButtonWatchBooterTaped);
  bind.Handler("OnButtonJackpotPlayTaped", &FreeCoinsAndBoosters::OnButtonJackpotPlayTaped);
  bind.Handler("OnButtonCloseTaped", &FreeCoinsAndBoosters::Close);
}

void FreeCoinsAndBoosters::OnEnter() {
  PanelBase::OnEnter();
  BottomAds::Instance().Init();
  RefreshContent();
  // Cancelled first, so that entering twice without an exit does not leave two timers running.
  refresh.Cancel();
  refresh = Every(1, 1, [this] { RefreshContent(); });
}

void FreeCoinsAndBoosters::OnExit() {
  PanelBase::OnExit();
  // The timer's callback holds this panel's pointer and would go on refreshing after the exit.
  refresh.Cancel();
}

void FreeCoinsAndBoosters::RefreshContent() {
  meter->RefreshContent();
  objJackpotTip->SetActive(JackpotModle::Instance().GetFreeCount() > 0);
}

void FreeCoinsAndBoosters::OnButtonWatch1Taped() {
  // Counts only taps that can lead to a video; a tap that ends in the tip is left out.
  if (SystemNotify::isVideoReady) kNormalVideoCount.Add(1);
  AskForVideo(kVideoFreeCoins, "free_coins");
}

void FreeCoinsAndBoosters::OnButtonWatchRandomTaped() {
  AskForVideo(kVideoRandomCoins, "random_coins");
}

void FreeCoinsAndBoosters::OnButtonWatchBooterTaped(int index) {
  // The index must be 0 to 2, in the order of the enum: 1 gives 23, kVideoForeseeACard, with the
  // placement "free_booster1".
  AskForVideo(static_cast<RewardedVideoKind>(kVideoAllFaceUp + index),
              "free_booster" + std::to_string(index));
}

void FreeCoinsAndBoosters::OnButtonJackpotPlayTaped() {
  PlayClick();
  OpenPanel(UIPanelType::UIJackpot);
}

}  // namespace torvane
