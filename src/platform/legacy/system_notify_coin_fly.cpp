/*
 * Takes the waiting bonus into a local and empties its coin slot before the payment is awaited.
 */
#include "economy/rewards/coin_fountain.h"
#include "economy/rewards/panel_bonus_get.h"
#include "platform/system_notify.h"

namespace torvane {

Routine SystemNotify::GetBonus() {
  const BonusVector bonus = PanelBonusGet::normalBonus;
  (*PanelBonusGet::normalBonus)[kCoinSlot] = 0;
  co_await CoinFountain::PayBonus("CoinFly", bonus);
}

}  // namespace torvane
