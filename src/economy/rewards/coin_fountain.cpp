/*
 * Splits an amount into coins, drops them in a heap and flies them to a counter, crediting each
 * share on landing. Play creates the fountain and waits for ShowGold, which starts one AddGold
 * routine per coin and removes the fountain after the last. PayBonus sends the coins this way and
 * leaves the rest of the reward to PanelBonusGet.
 */
#include "economy/rewards/coin_fountain.h"

#include <algorithm>

#include "cardscreen/effects/effect_manager.h"
#include "economy/counters/coin_counters.h"
#include "economy/rewards/panel_bonus_get.h"
#include "engine/animation/tween.h"
#include "engine/app.h"
#include "engine/scene/binder.h"
#include "engine/ui/label.h"
#include "frame/panels/panel_manager.h"
#include "frame/shortcuts.h"
#include "frame/sound/audio_manager.h"
#include "frame/state/data_manager.h"
#include "localization/amount_text.h"

namespace torvane {
namespace {

/// Seconds between two coins.
constexpr float kInterval = 0.2f;
constexpr int kUsualCoinCount = 10;
constexpr int kCoinsAtOnce = 5;
/// In world units.
constexpr float kSwing = 1.5f;
constexpr float kBurstTime = 0.5f;

}  // namespace

std::vector<int> CoinShares(int amount) {
  // 250 gives ten coins of 25. 25 gives a share of 2, so twelve coins of 2 and one of 1. 7 gives
  // seven coins of 1, and 0 or less gives none.
  const int share = std::max(1, amount / kUsualCoinCount);
  std::vector<int> shares;
  for (int left = amount; left > 0; left -= share) shares.push_back(std::min(share, left));
  return shares;
}

TORVANE_COMPONENT(CoinFountain);

void CoinFountain::Bind(Binder& bind) {
  bind.Field("goldCountText", goldCountText).Field("coinTemplate", coinTemplate);
  bind.Field("scatter", scatter).Field("heap", heap).Field("bob", bob);
  bind.Field("hoverTime", hoverTime).Field("flightTime", flightTime);
}

Routine CoinFountain::Play(std::string_view layout, Ref<Node> parent, int amount, Ref<Gold> counter,
                           Vec2 place) {
  if (amount <= 0) co_return;
  auto& fountain = Instantiate<CoinFountain>(layout, *parent);
  fountain.GetNode().SetLocalPosition({place, 0});
  fountain.counter = counter;
  // AudioManager runs the routine, not the fountain's parent or the caller, so the payment does
  // not hang on either of them.
  const RunningRoutine show = AudioManager::Instance().StartRoutine(fountain.ShowGold(amount));
  co_await show;
}

Routine CoinFountain::PayBonus(std::string_view layout, BonusVector bonus) {
  // Taken out of the vector because PanelBonusGet grants whatever it is handed; left in, the coins
  // would be paid twice.
  const int coins = std::exchange(bonus[kCoinSlot], 0);
  co_await Play(layout, PanelManager::Instance().GetNode(), coins, Gold::Instance());
  if (std::ranges::max(bonus) > 0) PanelBonusGet::Open(bonus);
}

Routine CoinFountain::ShowGold(int amount) {
  goldCountText->SetText("+" + AmountText(amount));
  PlaySound(SoundName::ShowBoxGold);

  const std::vector<int> shares = CoinShares(amount);
  RunningRoutine lastFlight;
  for (int i = 0; i < std::ssize(shares); ++i) {
    lastFlight = AudioManager::Instance().StartRoutine(AddGold(i, shares[i]));
  }
  // Ten coins give 3 seconds, just when the last one lands with the default times. Waiting for
  // lastFlight as well covers longer hover or flight times, as destroying this node would take its
  // child coins with it.
  co_await Seconds(shares.size() * kInterval + 1);
  co_await lastFlight;
  GetNode().Destroy();
}

Node& CoinFountain::AddCoin() {
  Node& coin = Instantiate(coinTemplate, GetNode());
  coin.MoveToBack();
  const float x = RandomRange(-scatter.x, scatter.x);
  coin.SetLocalPosition({heap + Vec2(x, RandomRange(-scatter.y, scatter.y)), 0});
  tween::MoveLocalY(coin, RandomRange(bob.x, bob.y), 0.5f).Relative().Yoyo();
  return coin;
}

Routine CoinFountain::AddGold(int index, int value) {
  // At most five coins wait in the heap. Coin 7 appears after 3 steps, or 0.6 seconds, and waits 4
  // more, so it leaves at 1.4 seconds: 7 intervals, as if it had been there from the start.
  const int hiddenSteps = std::max(0, index + 1 - kCoinsAtOnce);
  if (hiddenSteps > 0) co_await Seconds(hiddenSteps * kInterval);
  const Ref<Node> coin = AddCoin();
  if (index > 0) co_await Seconds((index - hiddenSteps) * kInterval);

  const Vec2 start = coin->WorldPosition();
  const Vec2 target = counter->goldPos->WorldPosition();
  // The lower bound of 0.01 avoids a division by zero when the coin already lies on the target.
  const Vec2 away = (start - target) / std::max(Length(start - target), 0.01f);
  // Ends the endless bobbing from AddCoin, which would otherwise compete with the flight for the
  // coin's height.
  tween::Kill(coin);
  tween::Move(coin, {start + away * kSwing, 0}, kInterval);
  tween::Move(coin, {target, 0}, flightTime).Delay(kInterval + hoverTime).Eased(Ease::InQuad);
  co_await Seconds(kInterval + hoverTime + flightTime);

  coin->Destroy();
  // The only place where the fountain credits gold; the shares add up to the full amount.
  DataManager::ChangeGoldCount(value);
  PlaySound(SoundName::gold_coin_collect);
  Instantiate(EffectManager::Instance().goldAddEffect, *counter->goldPos).Destroy(kBurstTime);
  counter->ShowAni();
}

}  // namespace torvane
