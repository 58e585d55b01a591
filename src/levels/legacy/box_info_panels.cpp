/*
 * Holds two panels for treasure boxes: one shows the progress towards a box's level and leads on
 * to the next level, the other offers a box again for a video. Both take their input from static
 * values, levelIndex and boxType, which must be set before the panel is entered.
 */
#include "levels/legacy/box_info_panels.h"

#include <algorithm>

#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "frame/shortcuts.h"
#include "levels/level_data_manager.h"
#include "localization/language_choice.h"
#include "localization/phrase.h"
#include "platform/video/rewarded_video.h"

namespace torvane {

TORVANE_COMPONENT(PanelBoxInfo);

void PanelBoxInfo::Bind(Binder& bind) {
  PanelBase::Bind(bind);
  bind.Field("sliderText", sliderText).Field("sliderImage", sliderImage).Field("desText", desText);
  bind.Field("font", font).Handler("Play", &PanelBoxInfo::Play);
}

void PanelBoxInfo::OnEnter() {
  PanelBase::OnEnter();
  ShowInfo();
  ShowText();
}

void PanelBoxInfo::ShowInfo() {
  nowLevel = LevelDataManager::Instance().OpenLevelsCount();
  const int passed = nowLevel - 1;
  sliderText->SetText(fmt::format("{}/{}", passed, *levelIndex));
  // With 12 levels open and a box at 20, the text is 11/20 and the bar 0.55 full. The max keeps an
  // unset level of 0 from dividing by zero.
  sliderImage->SetFillAmount(static_cast<float>(passed) / std::max(1, *levelIndex));
}

void PanelBoxInfo::ShowText() {
  desText->SetFont(font.at(CurrentGameLanguage() == GameLanguage::Indian ? 1 : 0));
  desText->SetText(Phrase("box_opens_at_level", *levelIndex));
}

void PanelBoxInfo::Play() {
  Close();
  // The count of open levels may run past the last level, so it is capped.
  LevelDataManager::Instance().SetCurrentLevel(std::min(nowLevel, kLevelCount));
  PlayClick();
  EnterPanel(PanelType::UIPlayGoal);
}

TORVANE_COMPONENT(PanelBoxAgain);

void PanelBoxAgain::Bind(Binder& bind) {
  PanelBase::Bind(bind);
  bind.Field("boxImage", boxImage)
      .Field("boxSprite", boxSprite)
      .Handler("WatchVideo", &PanelBoxAgain::WatchVideo);
}

void PanelBoxAgain::OnEnter() {
  PanelBase::OnEnter();
  openBoxAgain = false;
  boxImage->SetSprite(boxSprite.at(*boxType));
  // Follows the new sprite, whose size it takes.
  boxImage->SetNativeSize();
}

void PanelBoxAgain::WatchVideo() {
  Close();
  PlayClick();
  RequestVideo(kVideoChestAgain, "open_box_again");
}

}  // namespace torvane
