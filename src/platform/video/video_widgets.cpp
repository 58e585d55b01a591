/*
 * Shows in the interface whether a rewarded video can be had and how far the day's videos have
 * come. Nothing is stored here except a countdown: the widgets read the shared state and copy it
 * into the nodes that Bind attached, so Bind must run before a refresh. Refreshes come from
 * enabling, from reports and, in VideoStatus, from a repeating timer.
 */
#include "platform/video/video_widgets.h"

#include <fmt/core.h>

#include "cardscreen/hud/ui_counters.h"
#include "cardtable/game_manager.h"
#include "engine/animation/animator.h"
#include "engine/scene/binder.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "frame/shortcuts.h"
#include "frame/state/data_manager.h"
#include "frame/widgets/button_state.h"
#include "levels/level_data_manager.h"
#include "platform/system_notify.h"
#include "platform/video/rewarded_video.h"

namespace torvane {
namespace {

constexpr int kFirstVideoItemLevel = 10;
constexpr int kFirstDoubleSeedLevel = 6;
constexpr int kLoadingText = 42;
constexpr int kWatchText = 54;

}  // namespace

TORVANE_COMPONENT(VideoButton);
TORVANE_COMPONENT(VideoItem);
TORVANE_COMPONENT(ButtonWatch);
TORVANE_COMPONENT(VideoStatus);
TORVANE_COMPONENT(DailyVideoMeter);
TORVANE_COMPONENT(EnterVideo);
TORVANE_COMPONENT(DoubleSeed);

void VideoListener::OnEnable() {
  // Reports sent while the node was disabled did not reach it, so the subscription is followed by
  // a refresh.
  SystemNotify::actionVideoStatusChanged->Listen(this, &VideoListener::RefreshContent);
  RefreshContent();
}

void VideoListener::OnDisable() {
  SystemNotify::actionVideoStatusChanged->Forget(this);
}

void VideoButton::Bind(Binder& bind) {
  bind.Optional("materialFlowLight", materialFlowLight);
}

void VideoButton::RefreshContent() {
  const bool ready = SystemNotify::isVideoReady;
  SetButtonAvailable(GetNode().Need<Button>(), ready);
  if (materialFlowLight) materialFlowLight->SetActive(ready);
  if (auto* animator = GetNode().Get<Animator>()) animator->SetEnabled(ready);
}

void VideoItem::Bind(Binder& bind) {
  bind.Field("objContent", objContent);
}

void VideoItem::RefreshContent() {
  // With 9 open levels the content is hidden, with 10 it shows. The count is read only on enabling
  // or on a video report, so a level opened in between takes effect at the next of these.
  objContent->SetActive(LevelDataManager::Instance().OpenLevelsCount() >= kFirstVideoItemLevel);
}

void ButtonWatch::Bind(Binder& bind) {
  bind.Field("textContent", textContent).Field("animator", animator);
}

void ButtonWatch::RefreshContent() {
  const bool ready = SystemNotify::isVideoReady;
  textContent->SetText(ready ? MainText(kWatchText) : MainText(kLoadingText) + "...");
  animator->SetEnabled(ready);
}

void VideoStatus::Bind(Binder& bind) {
  bind.Field("objReady", objReady).Field("objNotReady", objNotReady).Field("objLoading", objLoading);
  bind.Field("loadingTime", loadingTime);
}

void VideoStatus::OnWake() {
  RefreshContent();
  Every(1, 1, [this] { RefreshContent(); });
}

void VideoStatus::RefreshContent() {
  const bool ready = SystemNotify::isVideoReady;
  SetButtonAvailable(GetNode().Need<Button>(), ready);
  objReady->SetActive(ready);
  objLoading->SetActive(!ready && loadingTime > 0);
  objNotReady->SetActive(!ready && loadingTime <= 0);
  // This counts calls, not measured time, and also runs while a video is ready. From 10, the first
  // ten calls without a video show objLoading and the eleventh objNotReady; a video lost later
  // than that goes straight to objNotReady.
  loadingTime -= 1;
}

void DailyVideoMeter::Bind(Binder& bind) {
  bind.Field("countText", countText).Field("slider", slider).Field("imgJoker", imgJoker);
}

void DailyVideoMeter::OnWake() {
  DataManager::OnVideoCountChange->Listen(this, &DailyVideoMeter::RefreshContent);
}

void DailyVideoMeter::RefreshContent() {
  const int count = DataManager::GetVideoCount();
  countText->SetText(fmt::format("{}/{}", count, DataManager::kVideosPerDay));
  // The cast keeps the fraction that a division of whole numbers would drop.
  slider->SetFillAmount(static_cast<float>(count) / DataManager::kVideosPerDay);
  imgJoker->SetActive(count < DataManager::kVideosPerDay);
}

void EnterVideo::Bind(Binder& bind) {
  // The inherited RefreshContent uses the base's fields, so they must be bound here too.
  DailyVideoMeter::Bind(bind);
  bind.Handler("Enter", &EnterVideo::Enter);
}

void EnterVideo::Enter() {
  PlayClick();
  EnterPanel(PanelType::FreeCoinsAndBoosters);
}

void DoubleSeed::Bind(Binder& bind) {
  bind.Field("slot", slot).Field("objWatched", objWatched).Handler("Button", &DoubleSeed::Button);
}

void DoubleSeed::OnWake() {
  MonoSingleton::OnWake();
  UI_SeedCount::OnVideoDouble->Listen(this, &DoubleSeed::RefreshContent);
  SystemNotify::actionVideoStatusChanged->Listen(this, &DoubleSeed::RefreshContent);
}

void DoubleSeed::RefreshContent() {
  const bool watched = UI_SeedCount::VideoDouble();
  objWatched->SetActive(watched);
  // The slot needs a video ready, six open levels and seeds not yet doubled, so it and objWatched
  // are never switched on together.
  slot->SetActive(!watched && *SystemNotify::isVideoReady &&
                  LevelDataManager::Instance().OpenLevelsCount() >= kFirstDoubleSeedLevel);
}

void DoubleSeed::Button() {
  // A tap after the doubling or outside play ends here, without a click sound.
  if (UI_SeedCount::VideoDouble() || !GameManager::Instance().IsPlaying()) return;
  PlayClick();
  if (RequireVideoReady()) RequestVideo(kVideoDoubleSeeds, "double_seeds");
}

}  // namespace torvane
