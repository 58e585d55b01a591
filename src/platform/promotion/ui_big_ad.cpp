/*
 * Shows promotional pictures on two screens, both supplied with sprites by BigAd. TryToShow
 * decides whether the big panel opens and leaves isShowExitButton behind, from which OnEnter picks
 * the layout with buttons or the full one. StartAd waits half a second after its start and then
 * runs CheckShow, which gets one chance, since canShowAd is shared by its instances. A tap on the
 * ad in either screen reports a statistic and passes the sprite on display to OpenMarket.
 */
#include "platform/promotion/ui_big_ad.h"

#include "engine/app.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/input.h"
#include "frame/shortcuts.h"
#include "frame/state/saved_keys.h"
#include "levels/level_data_manager.h"
#include "platform/promotion/big_ad.h"
#include "platform/promotion/bottom_ads.h"
#include "platform/system_porting.h"

namespace torvane {

TORVANE_COMPONENT(UIBigAd);
TORVANE_COMPONENT(StartAd);

namespace {

constexpr int kLevelsSpared = 2;
constexpr int kAttemptsPerShowing = 3;
constexpr float kStartAdDelay = 0.5f;

}  // namespace

bool UIBigAd::TryToShow(bool isShowExit) {
  isShowExitButton = isShowExit;
  if (saved::kHaveBoughtGold.Get() != 0 || !BigAd::Instance().hasBigAdLoaded) return false;
  // Up to 2 open levels nothing opens; 3 is the first count that passes.
  if (LevelDataManager::Instance().OpenLevelsCount() <= kLevelsSpared) return false;
  // The counter moves only for attempts without the exit button that passed the tests above. From
  // 0, the first two attempts return false, and the third gives 3 % 3 == 0 and opens.
  if (!isShowExit && ++*trySHowTimes % kAttemptsPerShowing != 0) return false;
  OpenPanel(UIPanelType::UIBigAd);
  return true;
}

void UIBigAd::Bind(Binder& bind) {
  UIBasePanel::Bind(bind);
  bind.Field("imageAd", imageAd).Field("imageAd1", imageAd1);
  bind.Field("objWithButtons", objWithButtons).Field("objFull", objFull);
  bind.Field("buttonExit", buttonExit).Field("buttonCancel", buttonCancel);
  bind.Handler("OnButtonDownloadTaped", &UIBigAd::OnButtonDownloadTaped);
  bind.Handler("OnButtonExitTaped", &UIBigAd::OnButtonExitTaped);
}

void UIBigAd::OnEnter() {
  UIBasePanel::OnEnter();
  BottomAds::Instance().Init();
  objWithButtons->SetActive(isShowExitButton);
  objFull->SetActive(!isShowExitButton);
  if (!BigAd::Instance().HasPictures()) return;
  imageAd->SetSprite(BigAd::Instance().GetAdSprite());
  // Copied from imageAd, not asked for again, so both images hold the picture that
  // OnButtonDownloadTaped hands to OpenMarket.
  imageAd1->SetSprite(imageAd->GetSprite());
}

void UIBigAd::OnButtonDownloadTaped() {
  PlayEffect("button_taped");
  SystemPorting::SendStatisticsToAndroid("_ad_big_taped");
  BigAd::Instance().OpenMarket(imageAd->GetSprite());
}

void UIBigAd::OnButtonExitTaped() {
  PlayEffect("button_taped");
  App::Current().RequestQuit();
}

void UIBigAd::OnFrame() {
  if (Input::Current().BackWentDown()) OnCloseAnimationFinshied();
}

void StartAd::Bind(Binder& bind) {
  bind.Field("rawImage", rawImage).Field("objContent", objContent);
  bind.Handler("OnButtonAdTaped", &StartAd::OnButtonAdTaped);
  bind.Handler("OnButtonPlayGameTaped", &StartAd::OnButtonPlayGameTaped);
}

void StartAd::OnStart() {
  if (saved::kNoAds.Get() == 0) After(kStartAdDelay, [this] { CheckShow(); });
}

void StartAd::CheckShow() {
  // The flag is spent even if no picture has loaded yet, so a later call does not try again.
  if (!std::exchange(*canShowAd, false)) return;
  BigAd& bigAd = BigAd::Instance();
  objContent->SetActive(bigAd.hasStartAdLoaded && bigAd.HasPictures());
  if (IsShow()) rawImage->SetSprite(bigAd.GetAdSprite());
}

bool StartAd::IsShow() const {
  return objContent->ActiveSelf();
}

void StartAd::OnButtonAdTaped() {
  SystemPorting::SendStatisticsToAndroid("_ad_start_taped");
  BigAd::Instance().OpenMarket(rawImage->GetSprite());
  objContent->SetActive(false);
}

void StartAd::OnButtonPlayGameTaped() {
  objContent->SetActive(false);
}

}  // namespace torvane
