/*
 * Plays out the bonus cards and the rewards that add cards to the hand pile. The red, blue and
 * candy routines first drop the drawn bonus card from the used pile, which takes an input hold,
 * and give that hold back through FinishEffect, either directly or at the end of CollectCards. The
 * leaf and reward routines work between BeginExtraCards and EndExtraCards instead: a card joins
 * the hand list as soon as it is created, and its flight and the shown count catch up later.
 */
#include "cardtable/game_manager_shared.h"

namespace torvane {
namespace {

constexpr float kCardGap = 0.1f;
constexpr float kRestAfterBonus = 0.5f;

}  // namespace

// The hold taken here outlasts the routine, so a caller has to end in FinishEffect or input stays
// held. The card is remembered before the wait and looked up again after it, so it need not still
// be the last one in the list.
Routine GameManager::DismissBonusCard() {
  const Ref<Card> card = usedCardList.back();
  HoldInput();
  co_await Seconds(1.5f);

  std::erase(usedCardList, card);
  currentValue = usedCardList.empty() ? kNoOpenValue : usedCardList.back()->cardValue;
  constexpr float kFallTime = 0.8f;
  tween::Rotate(card->GetNode(), {0, 0, 30}, 0.5f);
  tween::MoveLocalY(card->GetNode(), -22, kFallTime);
  StartRoutine(RecycleCard(card, kFallTime));
}

Routine GameManager::RedBonus() {
  co_await DismissBonusCard();
  co_await CollectCards(Reversed(UncoveredCards()), false, kRestAfterBonus);
}

Routine GameManager::BlueBonus() {
  co_await DismissBonusCard();
  CardList targets = Reversed(UncoveredCards());
  std::erase_if(targets, [](const Ref<Card>& card) { return card->cardColor != kBlueBonusColor; });
  co_await CollectCards(std::move(targets), false, kRestAfterBonus);
}

Routine GameManager::CandyBonus() {
  co_await DismissBonusCard();
  // Begun first, the deal has its first card on the pile before the end check, which is due in the same
  // frame.
  StartRoutine(UseTool3(kCandyBonusCards, 0, 0));
  co_await Seconds(kRestAfterBonus);
  FinishEffect();
}

Routine GameManager::LeafBonus(Vec3 pos) {
  BeginExtraCards();
  for (int i = 0; i < kLeafBonusCards; ++i) {
    if (i > 0) co_await Seconds(kCardGap);
    PlaySound(SoundName::PickTableCard);
    Card& card = PushHandCard();
    // Higher table layers have smaller z, so taking the smaller depth starts the card no deeper
    // than its place on the pile.
    card.GetNode().SetWorldPosition({pos.x, pos.y, std::min(pos.z, card.endPos.z)});
    CountOnArrival(tween::Jump(card.GetNode(), card.endPos, pos.y + 10, 0.8f).Eased(Ease::OutQuad));
  }
  co_await Seconds(1.2f);
  co_await EndExtraCards();
}

Routine GameManager::AddBonusCard(Vec3 /*pos*/) {
  if (!IsPlaying()) co_return;
  Avatar::Instance().DoSmile2(false);
  BeginExtraCards();
  PlaySound(SoundName::UseCardBonus);
  Spawn(cardBonusEffect, PilePlace(HandPos(), Count(handCardList)), 1);
  co_await Seconds(0.8f);

  Card& added = PushHandCard();
  if (!deal.fixedHandCrad.empty()) added.SetValue(deal.fixedHandCrad[0]);

  // The new card lies on top but its value goes to the bottom, so the next draws stay what they were.
  int value = added.cardValue;
  // With 3 and 7 in the pile, bottom first, and a new 9 on top, the loop leaves 9, 3, 7: the next
  // draw still gives the 7.
  for (const auto& card : handCardList) {
    const int older = card->cardValue;
    card->ShowValue(std::exchange(value, older));
  }
  ClearUnDo();
  co_await EndExtraCards();
}

Routine GameManager::DoBonusCards(int cardCount, int fixedCard, Vec3 starPos) {
  if (!IsPlaying()) co_return;
  ClearUnDo();
  BeginExtraCards();
  for (int i = 0, matched = 0; i < cardCount; ++i) {
    if (i > 0) co_await Seconds(kCardGap);
    Card& card = PushHandCard();
    // A joker on the table cannot be matched and does not count, so the next card tries instead,
    // one place further along the table list.
    if (matched < fixedCard && MatchTableCard(card, cardCount - i)) ++matched;
    FlyRewardCard(card, starPos, 1.5f, Ease::InOutSine);
  }
  // The last card needs its 1.5 s of flight and 0.2 s of wobble. DoBonusJoker reckons the same way
  // with 1 s and 0.2 s.
  co_await Seconds(1.7f);
  co_await EndExtraCards();
}

Routine GameManager::DoBonusJoker(int cardCount, Vec3 starPos) {
  if (!IsPlaying()) co_return;
  ClearUnDo();
  BeginExtraCards();
  for (int i = 0; i < cardCount; ++i) {
    if (i > 0) co_await Seconds(0.2f);
    FlyRewardCard(PushHandCard(true), starPos, 1, Ease::OutQuad);
  }
  co_await Seconds(1.2f);
  co_await EndExtraCards();
}

void GameManager::FlyRewardCard(Card& card, Vec3 from, float seconds, Ease ease) {
  PlaySound(SoundName::PickTableCard);
  Node& node = card.GetNode();
  node.SetLocalScale(0.5f);
  node.SetWorldPosition({from.x, from.y, card.endPos.z});
  // Over an empty hand pile its depth alone would take it under the higher layers of the table.
  card.SetLayer(1);
  tween::Scale(node, handCardsScale, seconds);

  const Tween flight = tween::Path(node, {card.endPos}, seconds).Eased(ease);
  CountOnArrival(flight);
  card.OnArrival(
      flight, [&card] { card.SetLayer(0); }, [] { PlayEffect("card_bonuscard"); });
  tween::RotateLocal(node, {0, 180, -5}, 0.05f).Delay(seconds);
  tween::RotateLocal(node, {0, 180, 5}, 0.1f).Delay(seconds + 0.05f);
  tween::RotateLocal(node, {0, 180, 0}, 0.05f).Delay(seconds + 0.15f);
}

}  // namespace torvane
