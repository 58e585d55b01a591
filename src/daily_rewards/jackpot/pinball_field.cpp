/*
 * Moves the ball, the pegs and the prize slots of the pinball field. UIPinball receives the
 * contacts and passes them on: a peg lights up, a slot ends the drop, and any other contact at the
 * mouth of the chute makes the pot dodge. The slot that is hit reports its type through
 * JackpotModle, whose state also decides whether the pot slides and whether a landing counts.
 */
#include "daily_rewards/jackpot/pinball_field.h"

#include <utility>

#include "daily_rewards/feedback.h"
#include "engine/animation/tween.h"
#include "engine/app.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "frame/shortcuts.h"

namespace torvane {
namespace {

constexpr int kJackpotText = 81;

constexpr float kSlideReach = 176;
constexpr float kSlideY = -312;
constexpr float kDodgeSpeedUp = 1.6f;
constexpr float kDodgeReach = 65;
constexpr float kDodgeLeap = 30;

constexpr Vec2 kBallRest{0, -20};
/// The mouth of the chute, in the ball's coordinates.
constexpr Rect kDodgeZone{{-25, -484}, {25, -460}};
/// World units a second, either way. Without it every drop would take the same path.
constexpr float kMostSidewaysStart = 2.5f;

void Bump(Node& node, float by, float seconds) {
  constexpr int kSwings = 5;
  tween::PunchScale(node, Vec3(by), seconds, kSwings);
}

}  // namespace

TORVANE_COMPONENT(UIIconball);

void UIIconball::Bind(Binder& bind) {
  bind.Field("ballStates", ballStates).Field("lamp", lamp);
}

void UIIconball::OnClick(bool lit) {
  // Does nothing if the peg is already in that state, so repeated touches give one sound and one
  // bump until it is put out again.
  if (std::exchange(isTrigger, lit) == lit) return;
  lamp->SetSprite(ballStates.at(lit ? 0 : 1));
  PlayEffect("JackpotCollision");
  if (lit) Bump(lamp->GetNode(), 0.6f, 0.35f);
}

TORVANE_COMPONENT(Bonus);

void Bonus::Bind(Binder& bind) {
  bind.Field("bonusType", bonusType).Field("bounsText", bounsText).Field("prize", prize);
}

// Takes Common to Jackpot. Common, with index 1, reads the first label; Null and Uncommon2 have
// none, and at() would throw.
void Bonus::Init(BonusType label) {
  // The pot's label is a word, and so is read in the player's language.
  bounsText->SetText(label == BonusType::Jackpot
                         ? MainText(kJackpotText)
                         : std::string(JackpotModle::JackpotBonus.at(Index(label) - 1)));
  // The pot starts each visit at the left end of its slide.
  if (label == BonusType::Jackpot) GetNode().SetAnchoredPosition({-kSlideReach, kSlideY});
}

void Bonus::OnClick() {
  Bump(*prize, 0.45f, 1.2f);
  auto& model = JackpotModle::Instance();
  // Set before the state changes, because the panel reads it when the End signal reaches it.
  model.bonusType = bonusType;
  model.SetJackpotType(JackpotType::End);
}

void Bonus::ChangeSpeed() {
  const float direction = speed < 0 ? -1 : 1;
  // Speeds up in the direction of travel: 8 becomes 9.6 and -8 becomes -9.6. It lasts until
  // ResetSpeed.
  speed += direction * kDodgeSpeedUp;
  const Vec2 place = GetNode().AnchoredPosition();
  // Leaping only from near the middle keeps the pot within its slide: from 65 it lands at 95, well
  // short of 176.
  if (std::abs(place.x) <= kDodgeReach)
    GetNode().SetAnchoredPosition({place.x + direction * kDodgeLeap, place.y});
}

void Bonus::OnPhysicsStep() {
  // The pot slides while the game is idle or the ball is falling, and stands still while a prize
  // is pending.
  if (bonusType != BonusType::Jackpot || JackpotModle::Instance().GetJackpotType() == JackpotType::End)
    return;
  const float x = GetNode().AnchoredPosition().x + speed;
  // Turns at the ends: from 174 at speed 8, x would be 182, so the speed becomes -8, the pot is
  // held at 176, and the next step takes it to 168.
  if (std::abs(x) > kSlideReach) speed = -speed;
  GetNode().SetAnchoredPosition({std::clamp(x, -kSlideReach, kSlideReach), kSlideY});
}

TORVANE_COMPONENT(UIPinball);

void UIPinball::Bind(Binder& bind) {
  bind.Field("playGameEffect", playGameEffect)
      .Field("collisionEffect", collisionEffect)
      .Field("trail", trail);
  bind.Field("bonusJackpot", bonusJackpot);
}

void UIPinball::Init() {
  // Must come before any PinballState call, which uses the body.
  body = GetNode().Need<Body>();
  PinballState(false);
}

void UIPinball::PinballState(bool falling) {
  body->SetSimulated(falling);
  trail->SetActive(falling);
  if (falling) {
    body->velocity = {RandomRange(-kMostSidewaysStart, kMostSidewaysStart), 0};
    return;
  }
  // Arms the dodge again for the next drop.
  isChangeSpeed = false;
  collisionEffect->SetActive(false);
  GetNode().SetAnchoredPosition(kBallRest);
  GetNode().SetLocalAngles(Vec3(0));
}

void UIPinball::OnContact(const Contact& contact) {
  const Node& other = contact.other.GetNode();
  if (auto* peg = other.Get<UIIconball>()) {
    peg->OnClick(true);
  } else if (auto* slot = other.Get<Bonus>()) {
    // The first slot touched sets the state to End, so a bounce into the same or another slot pays
    // nothing more.
    if (JackpotModle::Instance().GetJackpotType() != JackpotType::Playing) return;
    PlayEffect("JackpotBottom");
    trail->SetActive(false);
    slot->OnClick();
    if (slot->bonusType != BonusType::Legendary) ReplayEffect(*collisionEffect);
  } else if (kDodgeZone.Contains(GetNode().AnchoredPosition()) && !std::exchange(isChangeSpeed, true)) {
    // Reached once per drop. The flag is set only when a contact falls inside the zone, so earlier
    // ones elsewhere do not use up the dodge.
    bonusJackpot->ChangeSpeed();
  }
}

}  // namespace torvane
