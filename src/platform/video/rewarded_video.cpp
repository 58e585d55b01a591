/*
 * Decides whether a video may be offered and sends the request for it.
 */
#include "platform/video/rewarded_video.h"

#include "frame/shortcuts.h"
#include "frame/state/data_manager.h"
#include "levels/level_data_manager.h"
#include "platform/system_notify.h"
#include "platform/system_porting.h"

namespace torvane {

bool VideoOffered() {
  return *SystemNotify::isVideoReady && DataManager::CanShowAD() &&
         LevelDataManager::Instance().OpenLevelsCount() >= *DataManager::showFullAdLevel;
}

bool RequireVideoReady() {
  constexpr int kNotReadyText = 63;
  // Looks at readiness alone, so it can pass where VideoOffered refuses because of the level or
  // CanShowAD.
  if (!*SystemNotify::isVideoReady) ShowTip(MainText(kNotReadyText));
  return *SystemNotify::isVideoReady;
}

void RequestVideo(RewardedVideoKind kind, std::string_view placement) {
  // Stored before the request, since NotifyVideoWatched learns from this value alone what to pay.
  SystemNotify::videoBonusType = kind;
  SystemPorting::OnEvent("video_ad_request", placement);
  SystemPorting::OpenVideoAd();
}

void RequestVideoOrApologise(RewardedVideoKind kind, std::string_view placement) {
  if (VideoOffered()) return RequestVideo(kind, placement);
  // The pending kind stays as it was on this path.
  EnterPanel(PanelType::PassVideoNotReady);
}

}  // namespace torvane
