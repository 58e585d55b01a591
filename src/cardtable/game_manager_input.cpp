/*
 * Keeps the idle clock and turns taps into moves. On a pointer press, OnFrame asks AcceptsTaps and
 * then lets OnTouchCard find the card under the pointer and start the action that fits its state.
 * While isUseTool2 is set, a tap on an unused card goes to the tool instead of being a pick.
 * HaveCardToPick lists the open moves, and MissTip points out those that were left.
 */
#include "cardscreen/hud/ui_save_area.h"
#include "cardscreen/hud/ui_undo_button.h"
#include "cardscreen/tips/tip_manager.h"
#include "cardtable/game_manager_shared.h"
#include "engine/physics/collider.h"
#include "engine/time/frame_time.h"
#include "engine/ui/input.h"
#include "frame/scene_mngr.h"
#include "frame/shortcuts.h"
#include "levels/level_data_manager.h"

namespace torvane {
namespace {

constexpr float kSecondsUntilSleep = 20;
constexpr int kFirstLevelWithGestures = 4;
constexpr std::string_view kSaveFrameName = "ImageSaveFrame";

}  // namespace

void GameManager::OnFrame() {
  // The clock runs before the IsPlaying check, so it also grows while play is halted, unless the
  // game is over.
  actionTime = isGameOver ? 0 : actionTime + FrameTime();
  if (!IsPlaying()) return;

  if (Input::Current().WentDown() && AcceptsTaps()) OnTouchCard();
  if (LevelDataManager::Instance().CurrentLevel() >= kFirstLevelWithGestures)
    gestures.MapScale(GetNode(), AnyPanelOpen());

  Avatar& mascot = Avatar::Instance();
  if (actionTime > kSecondsUntilSleep && !mascot.isSleeping &&
      *SceneMngr::currentScene == CurrentScene::Game) {
    mascot.DoSleep(true);
  }
}

bool GameManager::AcceptsTaps() const {
  // A reward that lands behind an open panel switches canTouch on again, so that alone does not tell.
  if (!IsPlaying() || AnyPanelOpen()) return false;
  // UseTool2 holds input while it waits for a target, so the tap that chooses the target has to
  // get past the hold.
  return isUseTool2 || (canTouch && inputHolds == 0 && !TipManager::Instance().objUndo->ActiveSelf());
}

void GameManager::OnTouchCard() {
  const Collider* hit = CameraRay(Input::Current().PointerWorld());
  if (!hit) return;
  Card* card = hit->GetNode().Get<Card>();
  // A used card falls through to the same branch as a node without a card, so it neither wakes the
  // mascot nor resets the clock.
  if (!card || card->isUsed) {
    if (!isUseTool2 && hit->GetNode().Name() == kSaveFrameName) Hud().saveArea->Use();
    return;
  }

  actionTime = 0;
  if (Avatar::Instance().isSleeping) Avatar::Instance().DoIdle();
  if (isUseTool2) {
    StartRoutine(OnTool2Touch(card));
  } else if (card->isPressed) {
    CantPickCard(*card);
  } else if (IsInHand(*card)) {
    // A bonus card is about to change the table, and runs the end check when it has.
    const Ref<Card> next = handCardList.back();
    PickHandCard();
    if (!next->isUsed || !IsBonusCard(next->cardType)) OnPickComplete();
  } else {
    card->CompleteMovements();
    PickCard(*card);
    OnPickComplete();
  }
}

bool GameManager::IsInHand(Card& card) const {
  return std::ranges::count(handCardList, Ref(card)) > 0;
}

void GameManager::CantPickCard(Card& card) {
  PlaySound(SoundName::CantPickCard);
  Avatar::Instance().DoNotMatch();
  card.Nudge({0.1f, 0, 0});
}

CardList GameManager::HaveCardToPick() const {
  CardList cards;
  for (const auto& card : tableCardList) {
    // The end check follows a draw at once, before its rank steps have landed.
    const int value = card->SettledValue();
    // A card that fits the parked card is a move too, even if it does not fit the used pile.
    const bool fits =
        RanksMatch(value, currentValue) || (savedCard && RanksMatch(value, savedCard->cardValue));
    if (fits && !card->isPressed && !card->IsBlocked()) cards.push_back(card);
  }
  return cards;
}

void GameManager::MissTip() {
  const CardList missed = HaveCardToPick();
  for (const auto& card : missed) {
    // Jokers are not nudged but still count as missed, so a lone joker brings up the undo tip.
    if (card->cardType == CardType::Joker) continue;
    card->CompleteMovements();
    card->Nudge({0, 0.2f, 0});
  }
  if (!missed.empty() && !UI_UnDoButton::HasShowTip()) TipManager::Instance().ShowUndoTip();
}

}  // namespace torvane
