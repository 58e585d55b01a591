/*
 * Moves cards between the hand pile, the used pile and the save slot. Both ways of drawing go
 * through DrawCard, which records the undo step, opens the new card and lets the rest of the table
 * react. The save button swaps between two moves: parking the open card, which draws a
 * replacement, and fetching the parked card back. The card at the back of usedCardList is the open
 * one, and currentValue has to follow it.
 */
#include "cardtable/game_manager_shared.h"
#include "cardtable/widgets/combo_bonus.h"

namespace torvane {
namespace {

constexpr float kFlipDelay = 0.1f;
constexpr float kSaveSlideTime = 0.5f;

}  // namespace

void GameManager::PickHandCard() {
  if (!canPick || handCardList.empty()) return;
  if (!isFirstPick) MissTip();

  ComboBonus::Instance().ClearCombo();
  Card& card = DrawCard({}, 0, true);
  AdvanceLesson();

  if (std::exchange(isFirstPick, false)) {
    // DrawCard has just recorded an undo step. Dropping it means the opening card cannot be taken
    // back.
    ClearUnDo();
    StartRoutine(InitializeTip());
  }
  if (IsBonusCard(card.cardType)) {
    ClearUnDo();
    card.StartRoutine(card.cardType == CardType::CandyBonus ? card.ShowCandyAni() : card.ShowRedAni());
    switch (card.cardType) {
      // The bonus routines take the back of usedCardList as their card, so they can start only
      // after DrawCard has put it there.
      case CardType::RedBonus: StartRoutine(RedBonus()); break;
      case CardType::BlueBonus: StartRoutine(BlueBonus()); break;
      default: StartRoutine(CandyBonus());
    }
  }
  // The meter's look depends on how many hand cards are left.
  Hud().ChangeCardBonus(0, Vec3(0));
}

// Neither canPick nor an empty pile is checked here, so the caller has to make sure that a card is
// left, as SaveCard does.
void GameManager::PickHandCard(Callback unDo, int combo) {
  // Drawn this way a bonus card does not act but is played on by its rank, which its overlay would hide.
  const Card& card = DrawCard(std::move(unDo), combo, false);
  if (card.specialCardGo) card.specialCardGo->SetActive(false);
}

Card& GameManager::DrawCard(Callback unDo, int combo, bool raisesDust) {
  if (!usedCardList.empty() && usedCardList.back()->cardType != CardType::Hand) {
    usedCardList.back()->CompleteMovements();
  }
  PlaySound(SoundName::PickHandCard);
  Card& card = Pop(handCardList);
  card.CompleteMovements();
  // A card drawn before HandCardAni reached it still has scale 0 and would stay invisible.
  card.GetNode().SetLocalScale(handCardsScale);
  Hud().ShowHandCardCount(Count(handCardList));

  PushUnDo([this, card = Ref(card), unDo = std::move(unDo)] { UnDoDraw(*card, unDo); });
  SetCombo(combo, true);
  SetComboTarget(currentCombo);
  card.isUsed = true;
  currentValue = card.cardValue;

  const Vec3 place = PushUsed(card);
  const Vec3 via = Above(Midway(card.Position(), UsedPos()), Count(handCardList) + Count(usedCardList));
  const Tween flight = tween::Path(card.GetNode(), {via, place}, 0.3f).Eased(Ease::Linear);
  if (raisesDust) flight.Then(this, [this] { ShowDust(UsedPos()); });
  card.Flip(true, kFlipDelay);
  ShowNextCard(true);

  SetUpDown();
  SetChain();
  SetKelp(1);
  return card;
}

void GameManager::SetUpDown() {
  for (const auto& card : tableCardList) {
    if (HasArrow(card->cardType)) card->StepTo(StepRank(card->SettledValue(), card->upDownValue));
  }
}

void GameManager::ShowNextCard(bool faceUp) {
  if (canSeeNext && !handCardList.empty()) handCardList.back()->Flip(faceUp, kFlipDelay);
}

void GameManager::SaveCard() {
  if (!canSave || !IsPlaying()) return;
  if (savedCard) {
    // A parked card has to be replaced by a draw, so parking needs a hand card as well as an open
    // one.
    FetchSavedCard();
  } else if (!handCardList.empty() && !usedCardList.empty()) {
    ParkOpenCard();
  }
  OnPickComplete();
  AdvanceLesson();
}

void GameManager::ParkOpenCard() {
  // The slide takes the back of the used pile, so it must come before the draw puts another card
  // there.
  SlideToSaveSlot();
  PickHandCard([this] { SlideFromSaveSlot(2); }, 0);
}

void GameManager::FetchSavedCard() {
  PushUnDo([this] { SlideToSaveSlot(); });
  // Read before the slide, which empties savedCard.
  currentValue = savedCard->cardValue;
  SlideFromSaveSlot(1);
}

void GameManager::SlideToSaveSlot() {
  savedCard = Pop(usedCardList);
  Node& node = savedCard->GetNode();
  // Finishing a running move would make the card jump to its end. Its present position is put back
  // afterwards, so that the slide starts where the player sees it.
  const Vec3 from = node.WorldPosition();
  savedCard->CompleteMovements();
  node.SetWorldPosition(from);
  tween::Path(node, {PilePlace(SavePos(), Count(usedCardList)), SavePos()}, kSaveSlideTime,
              tween::PathShape::Straight)
      .Eased(Ease::InOutQuad);
}

void GameManager::SlideFromSaveSlot(float lift) {
  Card& card = *std::exchange(savedCard, nullptr);
  card.StopMovements();
  const Vec3 place = PushUsed(card);
  const Vec3 via = Above(Midway(UsedPos(), SavePos()), Count(usedCardList), lift);
  tween::Path(card.GetNode(), {via, place}, kSaveSlideTime).Eased(Ease::InOutQuad);
}

}  // namespace torvane
