/*
 * Holds the steps shared by effects that take cards off the table or add them to the hand.
 * CollectCards sends its targets to the used pile one by one and closes with FinishEffect, which
 * checks the outcome and gives back the caller's input hold. Additions are framed by
 * BeginExtraCards and EndExtraCards, with PushHandCard making the cards in between. Input holds
 * are counted, so a deal may overlap an effect that has a hold of its own.
 */
#include "cardtable/game_manager_shared.h"
#include "cardtable/rules/map_cell_code.h"
#include "frame/state/saved_int.h"

namespace torvane {
namespace {

/// 1 once the first five-card deal of the install has given its free wild card.
const SavedInt kTool3FirstBonus1("tool3first");

}  // namespace

Routine GameManager::CollectCards(CardList targets, bool fireworkAni, float rest) {
  for (const Ref<Card>& card : targets) {
    StartRoutine(CollectCard(card, fireworkAni));
    co_await Seconds(0.1f);
  }
  // The last card flies for 0.6 s, of which the loop has already waited 0.1 s, so a rest of 0.5 s
  // just sees it land. With fireworkAni the flight begins 0.6 s later. An empty list still rests
  // and finishes.
  co_await Seconds(rest);
  FinishEffect();
}

void GameManager::FinishEffect() {
  // The card that the lesson points at may be gone.
  if (isTiping) EndLesson();
  // An effect that left the level stuck is asked about afresh, whatever wait was running before it.
  continueWait.Stop();
  OnPickComplete();
  ReleaseInput();
}

Routine GameManager::CollectCard(Ref<Card> card, bool fireworkAni) {
  if (fireworkAni) {
    PlaySound(SoundName::Fireworks);
    const Vec3 slot = ToolSlotPosition(Index(BoosterType::Fireworks));
    const Vec3 way = card->Position() - slot;
    Node& rocket = Spawn(rocketTemplate, slot, 0.55f);
    // The angle is measured from straight up: a target directly above gives 0 degrees, one
    // directly to the right gives -90.
    rocket.SetLocalAngles({0, 0, Degrees(std::atan2(-way.x, way.y))});
    tween::Move(rocket, card->Position(), 0.5f).Eased(Ease::Linear);
    co_await Seconds(0.5f);
    PlaySound(SoundName::FireworksBomb);
    Spawn(fireworkBurst, card->Position(), 1);
    co_await Seconds(0.1f);
  }

  constexpr float kFlightTime = 0.6f;
  card->CompleteMovements();
  const Vec3 place = PushUsed(*card);
  StripBlocker(*card, false);
  JumpToUsedPile(*card, place, kFlightTime);
  tween::Scale(card->GetNode(), handCardsScale, kFlightTime);
  BookTake(*card, Take::Effect);
}

bool GameManager::StripBlocker(Card& card, bool isAni) {
  if (!card.SetBlocker(false, isAni)) return false;
  const bool isKey = card.cardType == CardType::Key;
  // Taking one key clears the blockers of its whole key group at once. The locks of that group
  // follow half a second later. Moss opens its vines only when the last of it goes.
  if (isKey) SetGroupBlockers(CardType::Key, card.specialValue, false, isAni);
  if (isKey || (IsMoss(card.cardType) && IsLastMoss(card))) {
    card.Punch();
    StartRoutine(OpenGroupAfterPunch(card.cardType, card.specialValue, isAni));
  }
  return true;
}

// Type and group are passed by value, so the delayed step does not need the card, which may have
// been recycled by then.
Routine GameManager::OpenGroupAfterPunch(CardType opener, int group, bool isAni) {
  co_await Seconds(0.5f);
  if (opener == CardType::Key) {
    SetGroupBlockers(CardType::Lock, group, false, isAni);
  } else {
    SetGroupVines(group, false, isAni);
  }
}

Card& GameManager::PushHandCard(bool wild) {
  Card& card = GetCard();
  card.SetCard(wild ? MapCellCode::kJoker : MapCellCode::kHand);
  // A wild card counts as a hand card too. The type is set after SetCard so that it holds for both
  // codes.
  card.cardType = CardType::Hand;
  handCardList.push_back(card);
  card.endPos = PilePlace(HandPos(), Count(handCardList));
  card.GetNode().SetWorldPosition(card.endPos);
  return card;
}

bool GameManager::MatchTableCard(Card& card, int fromEnd) {
  if (tableCardList.empty()) return false;
  // With 10 table cards, fromEnd 3 picks index 7. A table smaller than fromEnd gives its first
  // card. fromEnd has to be at least 1, which cardCount - i is in both callers.
  const int value = tableCardList[std::max(0, Count(tableCardList) - fromEnd)]->SettledValue();
  if (value == kJokerValue) return false;
  card.ShowValue(MatchingRank(value));
  return true;
}

void GameManager::BeginExtraCards() {
  HoldInput();
  // The visible next card is turned down while it is still at the back of the list, so this has to
  // run before new cards are pushed.
  ShowNextCard(false);
}

Routine GameManager::EndExtraCards() {
  Hud().ShowHandCardCount(Count(handCardList));
  if (canSeeNext) {
    ShowNextCard(true);
    co_await Seconds(0.25f);
  }
  ReleaseInput();
}

Routine GameManager::UseTool3(int cardCount, int /*jokerCount*/, int fixedCard) {
  constexpr float kFlightTime = 0.5f;
  if (!IsPlaying()) co_return;
  Avatar::Instance().DoSmile1(false);
  // Raised before the first wait, when no input hold is taken yet, so that AddMove knows cards are
  // coming and does not open its panel.
  ++dealsUnderWay;
  co_await Seconds(0.5f);

  BeginExtraCards();
  CardList dealt;
  for (int i = 0; i < cardCount; ++i) {
    if (i > 0) co_await Seconds(0.125f);
    PlaySound(SoundName::PickTableCard);
    const bool isGift = i == 1 && cardCount == 5 && !kTool3FirstBonus1.IsSet();
    if (isGift) kTool3FirstBonus1.SetFlag();
    Card& card = PushHandCard(isGift);
    // With 5 cards and fixedCard 2, the fourth and fifth are matched to the last two table cards.
    // Being on top, they are drawn first.
    if (!isGift && i >= cardCount - fixedCard) MatchTableCard(card, cardCount - i);
    card.SetLayer(1);
    dealt.push_back(card);

    Node& node = card.GetNode();
    node.SetWorldPosition(Above(HandPos() - Vec3(10, 0, 0), Count(usedCardList)));
    tween::Turn(node, {0, 0, 360}, kFlightTime).Eased(Ease::Linear);
    CountOnArrival(tween::Move(node, card.endPos, kFlightTime).Eased(Ease::OutSine));
  }
  co_await Seconds(0.8f);

  for (const auto& card : dealt) card->SetLayer(0);
  --dealsUnderWay;
  co_await EndExtraCards();
}

void GameManager::CountOnArrival(const Tween& flight) {
  // The count is captured at launch, so the display rises by one with each landing instead of
  // jumping to the final number.
  flight.Then(this, [count = Count(handCardList)] { Hud().ShowHandCardCount(count); });
}

}  // namespace torvane
