/*
 * Draws three rewards, drops a box, deals the rewards out as cards and pays them. OnEnter prepares
 * everything and starts DropBox, which unlocks ButtonOpen; OpenBox reveals the cards and unlocks
 * Exit. Exit grants the tools and shrinks the panel away before closing it, and OnExit sends off
 * the coins. The flags canOpenBox and canCollect hold back presses that come too early or twice,
 * and goldCount carries the coins from Exit to OnExit.
 */
#include "daily_rewards/legacy/panel_star_bonus.h"

#include <algorithm>

#include "economy/counters/coin_counters.h"
#include "economy/rewards/coin_fountain.h"
#include "engine/animation/skeleton.h"
#include "engine/animation/tween.h"
#include "engine/app.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "frame/panels/panel_manager.h"
#include "frame/scene_mngr.h"
#include "frame/shortcuts.h"
#include "frame/sound/audio_manager.h"
#include "frame/state/data_manager.h"
#include "levels/legacy/box_info_panels.h"
#include "levels/legacy/level_button.h"
#include "levels/legacy/ui_map.h"
#include "localization/amount_text.h"
#include "platform/rate/panel_rate.h"
#include "platform/system_notify.h"

namespace torvane {
namespace {

constexpr int kCoinType = 1;
constexpr int kFirstToolType = 2;
// Indexed by reward type less kFirstToolType: type 2 is the joker and type 8, at index 6, is the
// undo.
constexpr std::array kToolOfType = {
    BoosterType::Joker,         BoosterType::Add5Cards, BoosterType::AllFaceUp, BoosterType::ForeseeACard,
    BoosterType::RemoveBarrier, BoosterType::Hammer,    BoosterType::Undo};
// Indexed by reward type less one, in step with bonusSprite: entry 0 is for coins and entry 7 for
// the undo. A new tool needs an entry in both as well as in kToolOfType.
constexpr std::array kIconScale = {1.5f, 0.9f, 0.8f, 1.1f, 1.1f, 1.1f, 1.2f, 1.5f};
constexpr std::array kCoinPrizes = {20, 25, 30, 40, 50};
constexpr int kFirstOpeningToRate = 2;
constexpr float kCardScale = 0.9f;
constexpr float kCardY = 300;

/// The box is hidden for the first moment of its fall, and then has that scale.
Routine FallIn(Ref<Skeleton> box, float scale) {
  box->Play("whereabouts", false);
  box->Queue("standby", true);
  co_await Seconds(0.1f);
  box->GetNode().SetLocalScale(scale);
}

/// The path map's target button, if that is in view; otherwise the middle of the screen.
Vec2 CoinSource(const Node& screen) {
  const UIMap* map = UIMap::TryInstance();
  if (!map || !map->IsActive() || !map->targetLevelButton1) return Vec2(0);
  const Vec2 place = screen.ToLocal(map->targetLevelButton1->GetNode().WorldPosition());
  return screen.LocalRect().Contains(place) ? place : Vec2(0);
}

}  // namespace

TORVANE_COMPONENT(PanelStarBonus);

void PanelStarBonus::Bind(Binder& bind) {
  PanelBase::Bind(bind);
  bind.Field("bonusBox", bonusBox).Field("bonusBG", bonusBG).Field("bonusSlot", bonusSlot);
  bind.Field("bonusImage", bonusImage)
      .Field("bonusSprite", bonusSprite)
      .Field("bonusCountText", bonusCountText);
  bind.Field("starParticle", starParticle).Field("rotateLight", rotateLight);
  bind.Field("openHint", openHint).Field("exitButton", exitButton).Field("exitSlot", exitSlot);
  bind.Handler("ButtonOpen", &PanelStarBonus::ButtonOpen).Handler("Exit", &PanelStarBonus::Exit);
}

void PanelStarBonus::OnEnter() {
  // An earlier showing may have left routines and tweens behind, and ShrinkAway leaves the parts
  // in exitSlot at scale 0, so all of that is reset before the new drop.
  StopAllRoutines();
  tween::Kill(exitButton);
  exitButton->SetLocalScale(1);
  for (const auto& part : exitSlot) {
    tween::Kill(part);
    part->SetLocalScale(1);
  }
  PlaySound(SoundName::PanelEnter);
  SetActive(true);

  DrawRewards();
  // Counted on opening, before anything is collected. FlyCoins reads the count later to decide
  // whether to ask for a rating.
  DataManager::ChangeStarBonusIndex(1);
  for (int card = 0; card < kCards; ++card) SetUpCard(card);
  StartRoutine(DropBox());
}

void PanelStarBonus::OnExit() {
  PlayClick();
  Hide();
  // FlyCoins is static and runs on the AudioManager, so it does not depend on this panel, which
  // has just been hidden. The exchange empties goldCount, so leaving again without a new
  // collection sends no coins.
  if (goldCount > 0) AudioManager::Instance().StartRoutine(FlyCoins(std::exchange(goldCount, 0)));
}

void PanelStarBonus::DrawRewards() {
  // Coins, and one each of two different tools.
  constexpr int kTools = kToolOfType.size();
  const int first = RandomRange(0, kTools);
  // The step is 1 to 6, never a full round of 7, so the second tool differs from the first. For
  // example, first = 5 and a step of 4 give 9 % 7 = 2, which are reward types 7 and 4.
  const int second = (first + RandomRange(1, kTools)) % kTools;
  bonusType = {kCoinType, kFirstToolType + first, kFirstToolType + second};
  bonusCount = {kCoinPrizes[RandomRange(0, static_cast<int>(kCoinPrizes.size()))], 1, 1};
}

void PanelStarBonus::SetUpCard(int card) {
  tween::Kill(bonusBG.at(card));
  bonusBG[card]->SetActive(true);
  bonusBG[card]->SetLocalScale(0);
  bonusBG[card]->SetLocalPosition(Vec3(0));
  bonusSlot.at(card)->SetActive(false);
  starParticle.at(card)->SetActive(false);
  tween::Kill(rotateLight.at(card));
  rotateLight[card]->GetNode().SetLocalScale(0);
  // RevealCard fades the light out, so its colour has to be restored for the next opening.
  rotateLight[card]->SetColor(kWhite);

  bonusImage.at(card)->SetSprite(bonusSprite.at(bonusType[card] - 1));
  bonusImage[card]->GetNode().SetLocalScale(kIconScale.at(bonusType[card] - 1));
  bonusCountText.at(card)->SetText("+" + AmountText(bonusCount[card]));
}

Routine PanelStarBonus::DropBox() {
  // Presses are refused for the first 0.5 + 0.1 = 0.6 seconds, until FallIn has given the box its
  // scale. canCollect is cleared too, in case the last showing ended without a collection.
  canOpenBox = canCollect = false;
  openHint->SetActive(false);
  exitButton->SetActive(false);
  bonusBox->GetNode().SetLocalScale(0);
  co_await Seconds(0.5f);
  PlaySound(SoundName::BoxLand);
  co_await FallIn(bonusBox, 80);
  canOpenBox = true;
  openHint->SetActive(true);
}

void PanelStarBonus::ButtonOpen() {
  // The first press uses up the flag, so a double tap cannot deal the cards twice.
  if (std::exchange(canOpenBox, false)) StartRoutine(OpenBox());
}

Routine PanelStarBonus::OpenBox() {
  openHint->SetActive(false);
  for (int card = 0; card < kCards; ++card) {
    PlaySound(SoundName::BoxOpen);
    bonusBox->Play(card == 0 ? "oppen1" : "oppen2", false);
    bonusBox->Queue("box", true, card == 0 ? 1 : 0.85f);
    // Not awaited, so the reveal runs alongside the stroke. Its waits add up to 1.4 seconds for
    // the first card and 1.15 for the others, so each card has reached its place before the next
    // stroke at 1.5.
    StartRoutine(RevealCard(card));
    co_await Seconds(1.5f);
  }
  canCollect = true;
  exitButton->SetActive(true);
  tween::Scale(exitButton, {1.05f, 0.95f, 1}, 0.5f).Yoyo();
}

Routine PanelStarBonus::RevealCard(int card) {
  const Ref<Node> node = bonusBG[card];
  co_await Seconds(card == 0 ? 0.5f : 0.25f);
  node->SetLocalAngles(Vec3(0));
  tween::Scale(node, kCardScale, 0.3f);
  // The cards first gather near the middle, at x = 50, 0 and -50, and after the turn spread out to
  // -225, 0 and 225.
  tween::MoveLocal(node, {50 - 50 * card, kCardY, 0}, 0.3f);
  co_await Seconds(0.4f);

  tween::RotateLocal(node, {0, 90, 15}, 0.15f).Eased(Ease::Linear);
  co_await Seconds(0.15f);
  // At 90 degrees the card is edge-on, so its contents can appear without a visible jump.
  bonusSlot[card]->SetActive(true);
  tween::RotateLocal(node, {0, 180, 0}, 0.15f);
  co_await Seconds(0.15f);

  starParticle[card]->SetActive(true);
  tween::MoveLocal(node, {225 * card - 225, kCardY, 0}, 0.2f).Eased(Ease::InQuad);
  co_await Seconds(0.2f);
  tween::Scale(rotateLight[card]->GetNode(), 1.2f, 0.25f);
  tween::Fade(rotateLight[card], 0, 0.25f).Delay(0.75f);
  tween::PunchScale(node, Vec3(0.1f), 0.2f).Eased(Ease::InBack);
}

void PanelStarBonus::Exit() {
  // Passes once, and only after the last card's stroke, so the rewards are granted a single time.
  if (!std::exchange(canCollect, false)) return;
  for (int card = 0; card < kCards; ++card) {
    if (bonusType[card] == kCoinType) {
      // Only added up here; OnExit takes the sum when the panel closes.
      goldCount += bonusCount[card];
    } else if (const BoosterType tool = kToolOfType.at(bonusType[card] - kFirstToolType);
               tool == BoosterType::Undo) {
      DataManager::ChangeUnDoCount(bonusCount[card]);
    } else {
      DataManager::ChangeToolCount(tool, bonusCount[card]);
    }
  }
  StartRoutine(ShrinkAway());
}

Routine PanelStarBonus::ShrinkAway() {
  tween::Kill(exitButton);
  for (size_t part = 0; part < exitSlot.size(); ++part) {
    tween::Scale(exitSlot[part], 0, 0.3f).Eased(Ease::InBack);
    co_await Seconds(0.1f);
  }
  // The last part started shrinking 0.1 seconds ago, so this completes its 0.3 seconds before the
  // panel closes.
  co_await Seconds(0.2f);
  Close();
}

Routine PanelStarBonus::FlyCoins(int amount) {
  const Ref<Node> screen = PanelManager::Instance().GetNode();
  // Input stays off while the coins fly. It is turned on again before the choice below, so that
  // both ways out of the routine leave it on.
  SceneMngr::Instance().DisableEventSystem();
  co_await CoinFountain::Play("StarBonusCoins", screen, amount, Gold::Instance(), CoinSource(*screen));
  SceneMngr::Instance().EnableEventSystem();

  // The flag is set before the panel opens, so this asks at most once. On that occasion the
  // routine ends here and the offer of another box is left as it was.
  if (saved::kRate.Get() == 0 && DataManager::GetStarBonusIndex() >= kFirstOpeningToRate) {
    saved::kRate.SetFlag();
    EnterPanel(PanelType::UIRateUS);
    co_return;
  }
  // The offer depends on a video being ready; the box type is set only when the offer is made.
  PanelBoxAgain::openBoxAgain = *SystemNotify::isVideoReady;
  if (*PanelBoxAgain::openBoxAgain) PanelBoxAgain::boxType = PanelBoxAgain::kStarBonusBox;
}

TORVANE_COMPONENT(PanelStarBonusInfo);

void PanelStarBonusInfo::Bind(Binder& bind) {
  PanelBase::Bind(bind);
  bind.Field("sg", sg);
}

Routine PanelStarBonusInfo::Ani() {
  // Hidden before the wait, so that the box is not seen at rest ahead of its fall.
  sg->GetNode().SetLocalScale(0);
  co_await Seconds(0.4f);
  co_await FallIn(sg, 70);
}

}  // namespace torvane
