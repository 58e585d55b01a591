/*
 * Takes moves back, newest first. PushUnDo stores the current value, the run and the counters from
 * before a move together with a callback. UnDo restores them and then runs the callback, which
 * returns the card to its pile. The callbacks here pop the last used card without checking it, so
 * a change to that pile without a step of its own calls for ClearUnDo.
 */
#include "cardscreen/hud/ui_undo_button.h"
#include "cardtable/game_manager_shared.h"

namespace torvane {
namespace {

constexpr float kReturnTime = 0.3f;

}  // namespace

void GameManager::PushUnDo(Callback action) {
  unDoEventList.push_back({currentValue, currentCombo, currentTargetCombo, currentKelp, std::move(action)});
}

bool GameManager::UnDo() {
  if (unDoEventList.empty() || !IsPlaying()) return false;
  const UnDoStep step = std::move(unDoEventList.back());
  unDoEventList.pop_back();

  currentValue = step.unDoCurrentValue;
  SetCombo(step.unDoCurrentCombo, false);
  UnDoComboTarget(step.unDoTargetCombo);
  // This field holds the kelp count; PushUnDo fills it from currentKelp.
  currentKelp = step.unDoCurrentLeaf;
  UoDoSetKelp();
  SetChain();
  // Runs after the values are restored, because UnDoTake works out the run of the take as
  // currentCombo + 1: a take that made it 5 finds 4 here.
  step.action();

  if (unDoEventList.empty()) Hud().unDoButton->CloseUnDo();
  return true;
}

void GameManager::ClearUnDo() {
  unDoEventList.clear();
  Hud().unDoButton->CloseUnDo();
}

void GameManager::UnDoComboTarget(int index) {
  currentTargetCombo = index;
  Hud().ShowTargetCount();
}

void GameManager::UoDoSetKelp() {
  for (const auto& card : tableCardList) {
    if (card->cardType == CardType::Kelp) card->SetKelp(currentKelp);
  }
}

void GameManager::UnDoSetUpDown() {
  for (const auto& card : tableCardList) {
    // Stepping back from the settled value also covers a rank step that has not landed yet.
    if (HasArrow(card->cardType)) card->StepTo(StepRankBack(card->SettledValue(), card->upDownValue));
  }
}

void GameManager::UnDoTake(Card& card, Take take, const Callback& unDoEvent) {
  card.CompleteMovements();
  usedCardList.pop_back();
  tableCardList.push_back(card);
  if (take == Take::Plain) ChangeTaskCount(card, -1);
  card.isUsed = false;
  card.SettleValue();

  Node& node = card.GetNode();
  // The path below is local and endPos is a place on the board, so the card has to be back under
  // the board's node before the midpoint is worked out.
  node.SetParent(GetNode(), Keep::World);
  tween::Scale(node, 1, kReturnTime);
  tween::RotateLocal(node, -card.endAngle, kReturnTime);
  tween::PathLocal(node, {Midway(node.LocalPosition(), card.endPos) - Vec3(0, 0, 1), card.endPos},
                   kReturnTime);

  card.SetOtherPressed(false);
  if (unDoEvent) unDoEvent();

  if (card.isGold) --currentTargetCard;
  // Mirrors BookTake: the fourth gold card was scored with a count of 3, so the count drops to 3
  // before this call, while the blue count drops after it.
  AddScore(-PickScore(card.isGold, currentCombo + 1, currentTargetCard, currentBlueCard));
  if (card.isBlue) --currentBlueCard;
  Hud().ShowTargetCount();
  Hud().ChangeCardBonus(-1, Vec3(0));
}

void GameManager::UnDoJokerLeft(Card& card) {
  card.CompleteMovements();
  usedCardList.pop_back();
  bossCardList.push_back(card);
  card.isUsed = false;
  card.endPos = PilePlace(BossPos(), Count(bossCardList));
  Hud().ShowBossCardCount(Count(bossCardList));

  // The point lies in front of both piles together, so the card does not cut through either on its
  // way.
  const Vec3 via = Above({HandPos().x, UsedPos().y, 0}, Count(handCardList) + Count(usedCardList));
  tween::Path(card.GetNode(), {via, card.endPos}, kReturnTime);
}

void GameManager::UnDoDraw(Card& card, const Callback& unDo) {
  ShowNextCard(false);
  usedCardList.pop_back();
  handCardList.push_back(card);
  card.isUsed = false;
  if (card.specialCardGo) card.specialCardGo->SetActive(true);
  if (unDo) unDo();
  Hud().ShowHandCardCount(Count(handCardList));

  card.StopMovements();
  card.endPos = PilePlace(HandPos(), Count(handCardList));
  const Vec3 via = Above(Midway(card.Position(), HandPos()), Count(handCardList) + Count(usedCardList));
  tween::Path(card.GetNode(), {via, card.endPos}, kReturnTime).Eased(Ease::Linear);
  card.Flip(canSeeNext, 0);
  UnDoSetUpDown();
}

}  // namespace torvane
