/*
 * Decides after a move whether the level goes on, and plays its ending. OnPickComplete asks
 * CurrentOutcome and starts Pass, Fail or the delayed offer of more moves in AddMove. Pass turns
 * the leftover cards into points, table first and then jokers and hand together, before it opens
 * the next level and the final panel. Fail stops whatever is running, shows its panel and then
 * clears the cards. Both endings go through EndPlay, which sets isGameOver.
 */
#include "cardscreen/effects/effect_manager.h"
#include "cardscreen/hud/ui_tool_in_play.h"
#include "cardscreen/hud/ui_undo_button.h"
#include "cardscreen/tips/tip_manager.h"
#include "cardtable/game_manager_shared.h"
#include "cardtable/widgets/combo_bonus.h"
#include "cardtable/widgets/start_tip.h"
#include "levels/level_data_manager.h"
#include "platform/promotion/bottom_ads.h"

namespace torvane {
namespace {

constexpr int kHandCardsForFireworks = 4;
constexpr float kLeftoverRise = 2;
/// Between the columns of the leftover cards' score pop-ups: wider than a pop-up.
constexpr float kLeftoverColumnGap = 2.6f;

}  // namespace

Outcome GameManager::CurrentOutcome() const {
  const bool canMove = !handCardList.empty() || !bossCardList.empty() || !HaveCardToPick().empty();
  return CheckEnd({currentTargetCombo, currentTargetCard, currentBlueCard},
                  {targetCombo, targetCard, blueCardCount}, canMove, Count(tableCardList));
}

void GameManager::OnPickComplete() {
  if (!IsPlaying()) return;
  switch (CurrentOutcome()) {
    case Outcome::Passed: StartRoutine(Pass()); return;
    case Outcome::Failed:
      StartRoutine(Fail());
      // A level lost to a missing blue card ends here; one lost for want of moves still shows its undo.
      if (currentTargetCombo >= targetCombo && currentTargetCard >= targetCard) return;
      break;
    case Outcome::Stuck:
      // Several moves can end stuck while one wait is running. The check keeps a single AddMove
      // alive, so the panel is not opened twice.
      if (!continueWait.IsRunning()) continueWait = StartRoutine(AddMove());
      break;
    case Outcome::Playing: break;
  }
  if (CanUnDo()) Hud().unDoButton->OpenUnDo();
}

Routine GameManager::AddMove() {
  Avatar::Instance().DoFear1(true);
  co_await Seconds(0.5f);
  // The panel would cover the undo button, which alone answers that tip.
  co_await Until([] { return !TipManager::Instance().objUndo->ActiveSelf(); });
  // The hammer, the fireworks and the bonus cards check again when they are done.
  const bool helpIsComing = dealsUnderWay > 0 || inputHolds > 0 || ComboBonus::Instance().IsGrantingCards();
  if (!IsPlaying()) co_return;
  // The outcome is worked out again because a card may have been added or an undo made during the
  // waits.
  if (CurrentOutcome() == Outcome::Stuck && !helpIsComing) {
    OpenPanel(UIPanelType::UIAddMovesAndBoosters);
  } else {
    Avatar::Instance().DoIdle();
  }
}

void GameManager::EndPlay() {
  isGameOver = true;
  StartTip::Instance().Hide();
  TipManager::Instance().ResetData();
  Hud().toolInPlay->ResetData();
}

Routine GameManager::Pass() {
  Avatar::Instance().DoSmile4(false);
  EndPlay();
  isPassing = true;
  Hud().CanTouchUI(false);
  BottomAds::Instance().Show();
  co_await Seconds(1.2f);

  // Counted before OnPass, which empties the hand pile.
  if (Count(handCardList) >= kHandCardsForFireworks) StartRoutine(ShowPassFirework());
  co_await OnPass();
  co_await Seconds(1);

  // This is what ends the loop in ShowPassFirework, which looks at it once in 2 s.
  isPassing = false;
  Hud().CanTouchUI(true);
  auto& levels = LevelDataManager::Instance();
  // The path map lets the player replay earlier levels, which opens nothing new.
  if (levels.CurrentLevel() >= levels.OpenLevelsCount())
    levels.SetOpenLevelsCount(levels.OpenLevelsCount() + 1);
  OpenPanel(UIPanelType::UIComplete);
}

Routine GameManager::OnPass() {
  // Reversed gives a list of its own, so the loop does not depend on tableCardList while cards are
  // being recycled.
  const CardList leftovers = Reversed(tableCardList);
  for (const Ref<Card>& card : leftovers) {
    PlaySound(SoundName::PickTableCard);
    ClearLeftover(*card, LeftoverTableScore(card->cardType), 0.5f, 0.3f);
    co_await Seconds(0.15f);
  }
  // The jokers are counted down alongside the hand cards. Only the hand is waited for.
  StartRoutine(CollectBossOnEnd());
  co_await CollectHandOnEnd();
}

void GameManager::ClearLeftover(Card& card, int points, float seconds, float scoreSeconds) {
  const Vec3 position = card.Position();
  tween::MoveY(card.GetNode(), position.y + kLeftoverRise, seconds);
  // The card fades in the second half of its rise: over 0.5 s, it starts to fade at 0.25 s and is
  // recycled when it is gone.
  card.FadeOut(seconds / 2, seconds / 2);
  StartRoutine(RecycleCard(card, seconds));
  AddScore(points);
  EffectManager::Instance().ShowPickCardScoreEffect(points, position + Vec3(0, 1, 0), 3, scoreSeconds);
}

Routine GameManager::CollectBossOnEnd() {
  // Going down from the top keeps the remaining indices valid even if recycled cards leave the
  // list in the meantime.
  for (int left = Count(bossCardList) - 1; left >= 0; --left) {
    ClearLeftover(*bossCardList[left], kLeftoverJokerScore, 1, 1);
    Hud().ShowBossCardCount(left);
    PlaySound(SoundName::UseTool);
    co_await Seconds(0.2f);
  }
}

Routine GameManager::CollectHandOnEnd() {
  if (const int count = Count(handCardList); count > 0) {
    // The bottom card stays behind to stand for the whole pile while the count runs down. It is
    // taken out first, so that RecyclePile does not recycle it with the others.
    const Ref<Card> last = handCardList.front();
    handCardList.erase(handCardList.begin());
    RecyclePile(handCardList);

    const float countingTime = 0.12f * static_cast<float>(count);
    const float time = std::max(countingTime, 1.0f);
    std::vector<Vec3> spiral{{1.2f, -11, 0}, {-1.8f, -10, 0},  {1.2f, -9, 0},
                             {-1.8f, -8, 0}, {1.2f, -7.5f, 0}, {-1.8f, -7, 0}};
    for (Vec3& point : spiral) point.y -= PileDrop();
    tween::Path(Spawn(EffectManager::Instance().passGameHandEffect, spiral[0], time), spiral, time)
        .Eased(Ease::Linear);
    tween::MoveY(last->GetNode(), last->Position().y + kLeftoverRise, time - 0.3f);
    last->FadeOut(0.3f, time - 0.3f);

    for (int left = count - 1; left >= 0; --left) {
      PlaySound(SoundName::PickTableCard);
      AddScore(kLeftoverCardScore);
      // The pop-ups take turns in three columns over the stock, so that each rises clear of the others.
      const float column = kLeftoverColumnGap * static_cast<float>((count - 1 - left) % 3 - 1);
      EffectManager::Instance().ShowHandCardScoreEffect(kLeftoverCardScore, HandPos() + Vec3(column, 3, 0), 5,
                                                        1);
      Hud().ShowHandCardCount(left);
      co_await Seconds(1.0f / 12);
    }
    // Short piles are counted too quickly for the effect. With 5 cards the loop takes about 0.42 s
    // and this adds 0.6 s, just over the 1 s that the effect and the fade last. From 9 cards on
    // nothing is added.
    if (countingTime < 1) co_await Seconds(1.2f - countingTime);
    RecycleCard(*last);
  }
  RecyclePile(usedCardList);
  if (savedCard) RecycleCard(*savedCard);
}

Routine GameManager::ShowPassFirework() {
  for (int index = 1; isPassing; ++index) {
    Spawn(passFireworks, {0, -15 - PileDrop(), 0}, 5);
    StartRoutine(PlayFireworkSound(index));
    co_await Seconds(2);
  }
}

Routine GameManager::PlayFireworkSound(int index) {
  const bool odd = index % 2 == 1;
  if (odd) PlaySound(SoundName::FireworkUp1);
  co_await Seconds(0.5f);
  PlaySound(odd ? SoundName::FireworkExplode1 : SoundName::FireworkExplode2);
}

Routine GameManager::Fail() {
  if (!IsPlaying()) co_return;
  EndPlay();

  // Quitting can cut into the deal or a tool, which must not go on with recycled cards.
  StopAllRoutines();
  AudioManager::Instance().StopEffectToStop();
  isUseTool2 = false;
  inputHolds = 0;
  Hud().CanTouchUI(true);
  StartRoutine(ShowFailure());
}

Routine GameManager::ShowFailure() {
  co_await Seconds(0.25f);
  OpenPanel(UIPanelType::UIFailed);
  co_await Seconds(0.5f);
  // The cards go half a second after the panel is opened, not before it.
  RecycleAllCard();
}

void GameManager::RecycleAllCard() {
  // The loop runs over a copy, so recycling may change allCardList without upsetting it.
  for (const auto& card : CardList(allCardList)) RecycleCard(*card);
  handCardList.clear();
  usedCardList.clear();
}

// Pop takes the card out before it is recycled, so the loop ends whatever RecycleCard does to the
// lists.
void GameManager::RecyclePile(CardList& pile) {
  while (!pile.empty()) RecycleCard(Pop(pile));
}

}  // namespace torvane
