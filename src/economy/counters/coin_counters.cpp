/*
 * Shows the coin balance of DataManager in three counters, which redraw on OnGoldChange and lead
 * to the coin shop when tapped. Gold and CoinItem listen only while enabled, and so redraw on
 * enabling to catch up; GoldFarm listens from its waking on.
 */
#include "economy/counters/coin_counters.h"

#include "engine/animation/tween.h"
#include "engine/scene/binder.h"
#include "engine/ui/label.h"
#include "frame/shortcuts.h"
#include "frame/state/data_manager.h"

namespace torvane {
namespace {

constexpr float kPulseScale = 1.1f;
constexpr float kPulseTime = 0.1f;
constexpr float kEffectTime = 1;

void ShowCoins(Label& label) {
  label.SetText(DataManager::GetGoldCount());
}

}  // namespace

TORVANE_COMPONENT(Gold);

void Gold::Bind(Binder& bind) {
  bind.Field("goldText", goldText).Field("goldPos", goldPos).Handler("ButtonAdd", &Gold::ButtonAdd);
}

void Gold::OnEnable() {
  // Done on each enabling, not just on waking, so that a counter that comes back becomes the
  // instance again.
  MonoSingleton::OnWake();
  DataManager::OnGoldChange->Listen(this, &Gold::ShowGold);
  ShowGold();
}

void Gold::OnDisable() {
  DataManager::OnGoldChange->Forget(this);
}

void Gold::ShowGold() {
  ShowCoins(*goldText);
}

void Gold::ShowAni() {
  // A second pulse would take its target from a scale already enlarged, up to 1.1 x 1.1 = 1.21,
  // and the counter might not return to its size.
  if (std::exchange(ani, true)) return;
  tween::Scale(GetNode(), GetNode().LocalScale() * kPulseScale, kPulseTime).Yoyo(2).Then(this, [this] {
    ani = false;
  });
}

void Gold::ButtonAdd() {
  EnterPanel(PanelType::GoldShop);
}

TORVANE_COMPONENT(GoldFarm);

void GoldFarm::Bind(Binder& bind) {
  bind.Field("goldText", goldText).Field("icon", icon).Field("goldEffect", goldEffect);
  bind.Handler("ButtonAdd", &GoldFarm::ButtonAdd);
}

void GoldFarm::OnWake() {
  MonoSingleton::OnWake();
  DataManager::OnGoldChange->Listen(this, &GoldFarm::ShowGold);
}

void GoldFarm::ShowGold() {
  const int coins = DataManager::GetGoldCount();
  // The exchange stores the new balance and compares the old one: 100 to 150 sparkles, 150 to 120
  // only changes the number.
  if (std::exchange(goldCount, coins) < coins) Instantiate(goldEffect, *icon).Destroy(kEffectTime);
  ShowCoins(*goldText);
}

void GoldFarm::ButtonAdd() {
  EnterPanel(PanelType::GoldShop);
}

TORVANE_COMPONENT(CoinItem);

void CoinItem::Bind(Binder& bind) {
  bind.Field("TextCount", TextCount).Handler("OnButtonTaped", &CoinItem::OnButtonTaped);
}

void CoinItem::OnEnable() {
  DataManager::OnGoldChange->Listen(this, &CoinItem::RefreshContent);
  RefreshContent();
}

void CoinItem::OnDisable() {
  DataManager::OnGoldChange->Forget(this);
}

void CoinItem::RefreshContent() {
  ShowCoins(*TextCount);
}

void CoinItem::OnButtonTaped() {
  PlayEffect("button_taped");
  EnterPanel(PanelType::GoldShop);
}

}  // namespace torvane
