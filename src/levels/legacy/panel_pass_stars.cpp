/*
 * Plays what follows a pass: the stars land one by one, each may send a coin to the piggy bank,
 * and then come the buttons and either a UFO or a piggy bank tip. ShowStar sets the pace, while
 * the bursts and the coins' flights run beside it in routines of their own. Saved flags keep a
 * star of a level from feeding the bank twice.
 */
#include <array>

#include "engine/animation/animator.h"
#include "engine/animation/skeleton.h"
#include "engine/animation/tween.h"
#include "engine/layout/layout.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "frame/shortcuts.h"
#include "frame/sound/audio_manager.h"
#include "frame/state/data_manager.h"
#include "frame/state/saved_keys.h"
#include "levels/legacy/panel_pass.h"
#include "levels/level_data_manager.h"
#include "localization/amount_text.h"

namespace torvane {
namespace {

const SavedInt kAddPiggyBankGold("AddPiggyBankGold");
const SavedInt kShowUFOCount("ShowUFOCount");

constexpr std::array kStarSounds = {SoundName::PassStar1, SoundName::PassStar2, SoundName::PassStar3};
constexpr std::array kStarCoins = {10, 20, 40};
constexpr std::array kHardStarCoins = {20, 40, 60};
constexpr float kStarGap = 0.5f;
constexpr float kJumpTime = 1;

void Toss(Node& coin, Vec3 target, float rise, float spin) {
  tween::JumpLocal(coin, target, coin.LocalPosition().y + rise, kJumpTime);
  tween::Turn(coin, {0, spin, 0}, kJumpTime).Eased(Ease::Linear);
}

}  // namespace

Routine PanelPass::ShowStar() {
  if (addPiggyBankGold) {
    // Kept at size 0 until its animation has run for 0.1 s, then shown at 0.6.
    piggyBankAni->GetNode().SetLocalScale(0);
    co_await Seconds(0.4f);
    piggyBankAni->Play("animation1", false);
    piggyBankAni->Queue("standy", true);
    co_await Seconds(0.1f);
    piggyBankAni->GetNode().SetLocalScale(0.6f);
  }
  co_await Seconds(1);

  // Runs beside the loop with the same gap, so each burst comes about 0.1 s after its star.
  StartRoutine(ShowStarParticle());
  for (int i = 0; i < stars; ++i) {
    if (i > 0) co_await Seconds(kStarGap);
    PlaySound(kStarSounds.at(i));
    // On another owner, so that leaving the panel early loses no coins.
    const int coins = (isHardLevel ? kHardStarCoins : kStarCoins).at(i);
    AudioManager::Instance().StartRoutine(AddPiggyBankGold(i, star[i]->WorldPosition(), coins));
    star[i]->SetActive(true);
  }
  co_await Seconds(1);

  panelButton->SetActive(true);
  buttonOK->SetActive(true);
  // A UFO puts the tip off: its button calls ShowPiggyBankTip when tapped.
  if (!ShowUFO()) ShowPiggyBankTip();
}

Routine PanelPass::ShowStarParticle() {
  co_await Seconds(0.1f);
  for (int i = 0; i < stars; ++i) {
    starBgAnimator->SetTrigger("Ani");
    particle.at(i)->SetActive(canShowParicle);
    co_await Seconds(kStarGap);
  }
}

Routine PanelPass::AddPiggyBankGold(int index, Vec3 pos, int value) {
  // The flag is kept per level and star, so a replay feeds only new stars: if two gave 10 + 20,
  // three on a later pass add just the 40. The level is read before the first wait, as Next moves
  // it on.
  const SavedInt hasFed = kAddPiggyBankGold[LevelDataManager::Instance().CurrentLevel()]["Star"][index];
  if (!addPiggyBankGold || hasFed.Get() != 0) co_return;
  hasFed.SetFlag();
  co_await Seconds(0.5f);

  const Ref<Node> coin = Instantiate(goldEffect, GetNode());
  coin->SetWorldPosition(pos);
  Toss(*coin, {0, -100, -200}, 200, 720);
  co_await Seconds(kJumpTime);

  if (DataManager::PiggyBankGoldFull()) {
    BounceOff(*coin);
  } else {
    DropIn(*coin, value, index == stars - 1);
  }
}

void PanelPass::BounceOff(Node& coin) {
  PlaySound(SoundName::PiggyBankGold);
  Toss(coin, {-50, -150, -200}, 150, 360);
  // Fully faded after 0.75 + 0.25 = 1 s, just when the coin is destroyed.
  tween::Fade(coin.Need<Image>(), 0, 0.25f).Delay(0.75f);
  coin.Destroy(kJumpTime);
}

void PanelPass::DropIn(Node& coin, int value, bool isLast) {
  Label& amount = Instantiate<Label>(goldText, GetNode());
  amount.GetNode().SetWorldPosition(coin.WorldPosition());
  amount.SetText("+" + AmountText(value));
  tween::MoveLocalY(amount.GetNode(), 50, 0.5f);
  tween::Fade(amount, 0, 0.25f).Delay(0.25f);
  amount.GetNode().Destroy(0.5f);
  coin.Destroy();

  piggyBankAni->Play("animation2", false);
  // Earlier coins are followed by another star's, so only the last one queues the loop.
  if (isLast) piggyBankAni->Queue("standy", true);
  PlaySound(SoundName::gold_coin_collect);
  DataManager::SetPiggyBankGoldCount(DataManager::GetPiggyBankGoldCount() + value);
  piggyBankGoldCountText->SetText(std::to_string(DataManager::GetPiggyBankGoldCount()));
}

// Comes on a win during the first visit to a level, from kFirstUfoLevel on, and then not again
// until kUFO is cleared, as PanelFail does on entry. The first showing of all flies in with UFO1;
// later ones use UFO2.
bool PanelPass::ShowUFO() {
  const int level = LevelDataManager::Instance().CurrentLevel();
  const bool firstTry = saved::LevelVisits(level).Get() == 1;
  if (level < DataManager::kFirstUfoLevel || !firstTry || saved::kUFO.Get() != 0) return false;

  if (kShowUFOCount.Get() == 0) {
    UFO1->SetActive(true);
    StartRoutine(UFOAni());
  } else {
    UFO2->SetActive(true);
  }
  saved::kUFO.SetFlag();
  kShowUFOCount.Add(1);
  return true;
}

Routine PanelPass::UFOAni() {
  constexpr float kStepTime = 0.5f;
  ufoJoker->SetActive(false);
  ufoSg->GetNode().SetLocalPosition({-600, 400, 0});
  ufoSg->Play("standby_no_light", true);
  tween::MoveLocal(ufoSg->GetNode(), {0, 300, 0}, kStepTime);
  // Waits out the flight, so that the light opens on arrival.
  co_await Seconds(kStepTime);

  ufoSg->Play("open_light", false);
  ufoSg->Queue("standby_light", true);
  ufoJoker->SetActive(true);
  ufoJoker->SetLocalPosition({30, 350, 0});
  ufoJoker->SetLocalScale(0);
  tween::Scale(ufoJoker, 1, kStepTime);
  tween::MoveLocal(ufoJoker, {30, 170, 0}, kStepTime);
}

void PanelPass::ShowPiggyBankTip() {
  const bool full = DataManager::PiggyBankGoldFull();
  if (!full && !DataManager::PiggyBankGoldCanBuy()) return;
  // The exchange clears the chosen flag as it reads it: the first full bank opens the panel, a
  // second in the same run does not, and the other tip keeps its own turn.
  if (std::exchange(full ? *piggyBankFullTip : *piggyBankCanCollectTip, false))
    EnterPanel(PanelType::PiggyBank);
}

}  // namespace torvane
