#include <algorithm>

#include "economy/counters/coin_counters.h"
#include "economy/rewards/panel_bonus_get.h"
#include "engine/animation/tween.h"
#include "engine/app.h"
#include "engine/layout/layout.h"
#include "engine/ui/label.h"
#include "frame/panels/ui_manager.h"
#include "frame/shortcuts.h"
#include "frame/state/data_manager.h"
#include "platform/system_notify.h"

namespace torvane {
namespace {

/// Seconds between two coins.
constexpr float kInterval = 0.2f;
constexpr int kCoinsAtOnce = 5;
constexpr int kUsualCoinCount = 10;

void FloatAmount(Node& stage, int amount) {
  Label& label = stage.Child(0).Need<Label>();
  label.SetText("+" + std::to_string(amount));
  tween::MoveLocalY(label.GetNode(), 200, 1);
  tween::Fade(label, 0, 0.25f).Delay(1).ThenDestroy(label.GetNode());
  PlaySound(SoundName::ShowBoxGold);
}

}  // namespace

Routine SystemNotify::GetBonus() {
  BonusVector bonus = PanelBonusGet::normalBonus;
  co_await ShowGold(std::exchange(bonus[kCoinSlot], 0));
  PanelBonusGet::normalBonus = bonus;
  if (std::ranges::max(bonus) > 0) PanelBonusGet::Open(bonus);
}

Routine SystemNotify::ShowGold(int amount) {
  if (amount <= 0) co_return;
  Node& stage = Instantiate("CoinFly", UIPanelViews::Instance().GetNode());
  FloatAmount(stage, amount);

  const int value = std::max(1, amount / kUsualCoinCount);
  int count = 0;
  for (int left = amount; left > 0; left -= value, ++count) {
    Node& coin = InstantiateInactive("RotateCoin", stage);
    coin.SetLocalPosition({RandomRange(-70, 70), RandomRange(25, 45), 0});
    tween::MoveLocalY(coin, RandomRange(10, 20), 0.5f).Relative().Yoyo();
    After(std::max(0, count + 1 - kCoinsAtOnce) * kInterval, [coin = Ref(coin)] { coin->SetActive(true); });
    StartRoutine(AddGold(coin, count, std::min(value, left)));
  }
  stage.Destroy(count * kInterval + 3);
  co_await Seconds(count * kInterval + 1);
}

Routine SystemNotify::AddGold(Ref<Node> coin, int index, int value) {
  co_await Seconds(index * kInterval);
  const Vec3 target = Gold::Instance().goldPos->WorldPosition();
  const Vec3 start = coin->WorldPosition();
  const Vec2 away = Vec2(start - target) / std::max(Length(Vec2(start - target)), 0.01f);
  tween::Kill(coin);
  tween::Move(coin, start + Vec3(away * 1.5f, 0), kInterval);
  co_await Seconds(kInterval);
  tween::Move(coin, target, 5 * kInterval).Delay(kInterval).Eased(Ease::InQuad);
  co_await Seconds(6 * kInterval);

  coin->Destroy();
  DataManager::ChangeGoldCount(value);
  PlaySound(SoundName::gold_coin_collect);
  Instantiate("CoinSparkle", *Gold::Instance().goldPos).Destroy(0.5f);
  Gold::Instance().ShowAni();
}

}  // namespace torvane
