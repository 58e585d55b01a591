/*
 * Draws the more-games entries and handles taps on them for two hosts, a component and a panel.
 * Both hosts own a MoreGamesList, bind its fields through their own Bind and pass taps to
 * OpenEntry. The links, pictures and untapped count live in AdManager, so the list keeps no copy
 * and redraws from there.
 */
#include "platform/promotion/more_games.h"

#include "engine/animation/tween.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "frame/shortcuts.h"
#include "platform/promotion/ad_manager.h"
#include "platform/system_porting.h"

namespace torvane {

TORVANE_COMPONENT(MoreAdContent);
TORVANE_COMPONENT(UIMoreGames);
TORVANE_COMPONENT(PanelMoreGame);

void MoreGamesList::Bind(Binder& bind) {
  bind.Field("objEntries", objEntries).Field("iconImage", iconImage).Field("mark", mark);
  bind.Field("downloadButton", downloadButton).Field("count", count);
}

void MoreGamesList::Show() {
  if (AdManager::isMoreGamesLoaded) AdManager::UpdateMoreCount();
  RefreshContent();
}

void MoreGamesList::RefreshContent() {
  count->SetText(*AdManager::moreGameCount);
  count->GetNode().Parent()->SetActive(*AdManager::moreGameCount > 0);
  objEntries->SetActive(AdManager::isMoreGamesLoaded);
  // The manager's entries may be read only once loaded, so the loop must stay behind this return.
  if (!AdManager::isMoreGamesLoaded) return;

  bool pulsing = false;
  for (int i = 0; i < AdManager::kMoreGamesShown; ++i) {
    const bool untapped = !AdManager::Instance().IsMoreTaped(i);
    mark.at(i)->SetActive(untapped);
    iconImage.at(i)->SetSprite(AdManager::Instance().GetMoreMarketSprite(i));
    // A redraw can come in the middle of a pulse. The old tween is ended and the scale reset, or a
    // tapped button could stay stretched.
    tween::Kill(downloadButton.at(i));
    downloadButton[i]->SetLocalScale(1);
    // Only the first untapped entry pulses: with 0 and 1 tapped, entry 2 does, and exchange then
    // holds back 3 and 4.
    if (untapped && !std::exchange(pulsing, true))
      tween::Scale(downloadButton[i], Vec3(1.05f, 0.95f, 1), 0.5f).Yoyo();
  }
}

void MoreGamesList::OpenEntry(int index, std::string_view statistics) {
  if (!AdManager::isMoreGamesLoaded) return;
  PlayEffect("button_taped");
  if (!statistics.empty()) SystemPorting::SendStatisticsToAndroid(statistics);
  const StoreLink& link = AdManager::Instance().GetMoreMarketUrl(index);
  link.Open();
  // The flag must be set before the count and the redraw below, which both depend on it.
  link.Taps().SetFlag();
  AdManager::UpdateMoreCount();
  SystemPorting::onOpenMore->Raise();
  RefreshContent();
}

void MoreAdContent::Bind(Binder& bind) {
  list.Bind(bind);
  bind.Handler("OnButtonMoreGamesTaped", &MoreAdContent::OnButtonMoreGamesTaped);
}

void UIMoreGames::Bind(Binder& bind) {
  UIBasePanel::Bind(bind);
  list.Bind(bind);
  bind.Handler("OnButtonMoreGamesTaped", &UIMoreGames::OnButtonMoreGamesTaped);
}

void UIMoreGames::OnEnter() {
  UIBasePanel::OnEnter();
  list.Show();
}

}  // namespace torvane
