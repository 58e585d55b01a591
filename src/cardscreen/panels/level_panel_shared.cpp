/*
 * Gives the level panels their localized title text and a common way to ask for a rewarded video.
 */
#include "cardscreen/panels/level_panel_shared.h"

#include "engine/ui/label.h"
#include "frame/shortcuts.h"
#include "levels/level_data_manager.h"
#include "localization/multi_language.h"
#include "platform/system_notify.h"
#include "platform/system_porting.h"

namespace torvane {

std::string LevelTitle(int level) {
  constexpr int kLevelText = 89;
  return MainText(kLevelText) + " " + std::to_string(level);
}

void ShowLevelTitle(Label& label) {
  label.SetText(LevelTitle(LevelDataManager::Instance().CurrentLevel()));
  MultiLanguage::SetFont(label);
}

void RequestVideo(int bonusType, std::string_view placement) {
  // Set before the video opens, so that the bonus is already on record when the video pays out.
  SystemNotify::videoBonusType = bonusType;
  SystemPorting::OnEvent("video_ad_request", placement);
  SystemPorting::OpenVideoAd();
}

}  // namespace torvane
