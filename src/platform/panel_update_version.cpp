/*
 * Closes on the button and hands the coins to PanelBonusGet half a second later.
 */
#include "platform/panel_update_version.h"

#include "economy/rewards/panel_bonus_get.h"
#include "engine/scene/binder.h"

namespace torvane {

TORVANE_COMPONENT(PanelUpdateVersion);

void PanelUpdateVersion::Bind(Binder& bind) {
  PanelBase::Bind(bind);
  bind.Handler("ButtonAwesome", &PanelUpdateVersion::ButtonAwesome);
}

void PanelUpdateVersion::ButtonAwesome() {
  constexpr int kUpdateCoins = 100;
  Close();
  // The callback captures nothing, so it uses no member of the closing panel.
  After(0.5f, [] { PanelBonusGet::Open(BonusOf(kCoinSlot, kUpdateCoins)); });
}

}  // namespace torvane
