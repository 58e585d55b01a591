/*
 * Shows other games as a row of icons and as a single banner, with a tip on those not yet tapped.
 * Both widgets draw from AdManager's parallel lists of links and pictures, open the tapped game's
 * store page and add to its saved tap count. IconAd redraws on the manager's signal, while LeftAd
 * chooses its game each time it is enabled.
 */
#include "platform/promotion/promotion_widgets.h"

#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "frame/shortcuts.h"
#include "frame/state/saved_keys.h"
#include "platform/promotion/ad_manager.h"
#include "platform/system_porting.h"

namespace torvane {

TORVANE_COMPONENT(IconAd);
TORVANE_COMPONENT(LeftAd);

void IconAd::Bind(Binder& bind) {
  bind.Field("objContent", objContent).Field("imageAds", imageAds).Field("objTips", objTips);
  bind.Handler("OnButtonAdTaped", &IconAd::OnButtonAdTaped);
}

void IconAd::OnEnable() {
  objContent->SetActive(false);
  AdManager::actionIconAdReady->Listen(this, &IconAd::RefreshContent);
  // The icons may have become ready before this component began to listen.
  if (AdManager::isIconAdReady) RefreshContent();
}

void IconAd::OnDisable() {
  AdManager::actionIconAdReady->Forget(this);
}

void IconAd::RefreshContent() {
  const AdManager* manager = AdManager::TryInstance();
  // The row appears only when there is an icon for every image; until then it is left as it was.
  if (!manager || manager->adLoadedMarketURL.size() < imageAds.size()) return;
  objContent->SetActive(true);
  shownLinks = manager->adLoadedMarketURL;
  for (size_t i = 0; i < imageAds.size(); ++i) {
    imageAds[i]->SetSprite(manager->listAppIconSprite[i]);
    objTips.at(i)->SetActive(AdManager::GetIconAdTapTimes(shownLinks[i]) == 0);
  }
}

void IconAd::OnButtonAdTaped(int index) {
  SystemPorting::SendStatisticsToAndroid("_ad_icon_taped");
  shownLinks.at(index).Open();
  shownLinks.at(index).IconTaps().Add(1);
  // The count is now above zero, so redrawing removes the tip.
  RefreshContent();
}

void LeftAd::Bind(Binder& bind) {
  bind.Field("leftAd", leftAd).Field("leftAdImage", leftAdImage).Field("objTips", objTips);
  bind.Handler("OnButtonPlayGameTadped", &LeftAd::OnButtonPlayGameTadped);
}

void LeftAd::RefreshContent() {
  const AdManager* manager = AdManager::TryInstance();
  leftAd->SetActive(saved::kNoAds.Get() == 0 && manager && manager->isLeftLoaded);
  // Past this point the manager exists and its list is loaded. The code below relies on a loaded
  // list having at least one entry.
  if (!leftAd->ActiveSelf()) return;

  constexpr int kTapsIgnoredFrom = 1000;
  const auto taps = [](const StoreLink& link) { return link.Taps().Get(); };
  const auto leastTapped = std::ranges::min_element(manager->leftAdUrl, {}, taps);
  // Taps of 4, 1, 1 choose index 1, as the first of equals wins. Once even the least tapped has
  // 1000, the index stays where it was.
  if (taps(*leastTapped) < kTapsIgnoredFrom) adIndex = leastTapped - manager->leftAdUrl.begin();
  leftAdImage->SetSprite(manager->leftAdSprite[adIndex]);
  objTips->SetActive(taps(manager->leftAdUrl[adIndex]) == 0);
}

void LeftAd::OnButtonPlayGameTadped() {
  PlayEffect("button_taped");
  SystemPorting::SendStatisticsToAndroid("_ad_left_taped");
  const StoreLink& link = AdManager::Instance().leftAdUrl.at(adIndex);
  link.Open();
  link.Taps().Add(1);
  objTips->SetActive(false);
}

}  // namespace torvane
