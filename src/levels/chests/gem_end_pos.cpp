/*
 * Flies coins from `pos` to this node's origin and pays the claim once they are through. Collect
 * starts both together, but the payment runs on its own timer and does not wait for the coins'
 * routine.
 */
#include "levels/chests/gem_end_pos.h"

#include "engine/animation/tween.h"
#include "engine/app.h"
#include "engine/layout/layout.h"
#include "engine/scene/binder.h"
#include "engine/scene/node.h"
#include "frame/shortcuts.h"
#include "levels/chests/chest_claim.h"

namespace torvane {

namespace {

constexpr int kCoins = 8;
constexpr float kCoinInterval = 0.05f;
constexpr float kCoinLife = 1.7f;
constexpr float kCoinPause = 0.15f;
constexpr float kCoinDepth = -50;
constexpr int kScatter = 30;

}  // namespace

TORVANE_COMPONENT(GemEndPos);

void GemEndPos::Bind(Binder& bind) {
  bind.Field("pos", pos);
}

void GemEndPos::Collect(const ChestClaim& claim) {
  StartRoutine(LaunchCoins());
  // This is 8 * 0.05 + 1.7 = 2.1 seconds. The last coin starts at 0.35 and is gone at 2.05. The
  // claim is captured by value, as the caller's may be gone by then.
  After(kCoins * kCoinInterval + kCoinLife, [claim] { claim.Pay(); });
}

Routine GemEndPos::LaunchCoins() {
  for (int i = 0; i < kCoins; ++i) {
    Node& coin = Instantiate("RotateCoin", GetNode());
    const Vec2 scatter{RandomRange(-kScatter, kScatter), RandomRange(-kScatter, kScatter)};
    coin.SetLocalPosition({Vec2(pos->LocalPosition()) + scatter, kCoinDepth});
    coin.SetLocalScale(0);
    tween::Scale(coin, 1, 2 / 15.0f);
    // The growth above takes 0.133 seconds, less than the pause of 0.15, so the two scale tweens
    // do not overlap.
    tween::Scale(coin, 0.7f, 1.1833f).Delay(kCoinPause);
    // Lands after 0.15 + 1.5167 = 1.667 seconds, just within the coin's life of 1.7. A longer
    // flight would outlast the coin.
    tween::MoveLocal(coin, {0, 0, kCoinDepth}, 1.5167f)
        .Delay(kCoinPause)
        .Eased(Ease::InBack)
        .Then(this, [this] {
          if (!IsActive()) return;
          PlayEffect("gold_coin_collect");
          Instantiate("particle_add_gold_effect", GetNode()).Destroy(2.5f);
        });
    coin.Destroy(kCoinLife);
    co_await Seconds(kCoinInterval);
  }
}

}  // namespace torvane
