/*
 * Offers the removal of ads and holds back the exit button for two seconds after each entry. The
 * buy button only sends the request; the OnAdsClose signal later switches the display to the owned
 * state.
 */
#include "economy/shops/panel_close_ads.h"

#include "economy/shops/products.h"
#include "engine/scene/binder.h"
#include "frame/shortcuts.h"
#include "frame/state/data_manager.h"

namespace torvane {

TORVANE_COMPONENT(PanelCloseAds);

void PanelCloseAds::Bind(Binder& bind) {
  PanelBase::Bind(bind);
  bind.Field("exitButton", exitButton)
      .Field("offerStates", offerStates)
      .Handler("CloseAds", &PanelCloseAds::CloseAds);
}

void PanelCloseAds::OnEnter() {
  constexpr float kExitDelay = 2;
  PanelBase::OnEnter();
  exitButton->SetActive(false);
  // A timer left from an earlier entry would otherwise show the exit button too soon.
  showExit.Cancel();
  showExit = After(kExitDelay, [this] { exitButton->SetActive(true); });
}

void PanelCloseAds::CloseAds() {
  BuyProduct(kProductNoAds);
}

void PanelCloseAds::GetData() {
  PanelBase::GetData();
  // Position 0 is the offer and position 1 its replacement, so the order of offerStates matters.
  const auto showOwned = [this] { ShowOnly(offerStates, DataManager::GetAdsClose() ? 1 : 0); };
  DataManager::OnAdsClose->Listen(this, showOwned);
  showOwned();
}

}  // namespace torvane
