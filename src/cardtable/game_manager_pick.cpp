/*
 * Carries out a take from the table and books what follows from it. PickCard chooses a handler by
 * card type, and the handlers for blockers wrap PickNormal with one callback that opens the
 * blocker and one that brings it back. PickNormal pushes its undo step first, because PushUnDo
 * stores the run and the current value as they stand. PushUsed then moves the card between the
 * lists, a tween flies it over, and BookTake updates run, score and counters.
 */
#include <optional>

#include "cardscreen/effects/effect_manager.h"
#include "cardtable/game_manager_shared.h"
#include "cardtable/widgets/combo_bonus.h"
#include "cardtable/widgets/game_temp_seeds.h"
#include "daily_rewards/tasks/daily_task.h"
#include "engine/app.h"
#include "engine/storage/settings_store.h"

namespace torvane {
namespace {

constexpr float kDrawLockTime = 0.3f;
constexpr int kComboSounds = 10;
constexpr int kFlightOrder = 11;
constexpr int kJokerFlightOrder = 5;

// Ranks count from 0 for the ace, so the jack is 10 and the king 12.
bool CountsForTask(const Card& card, TaskType task) {
  switch (task) {
    case TaskType::CardJ: return card.cardValue == 10;
    case TaskType::CardQ: return card.cardValue == 11;
    case TaskType::CardK: return card.cardValue == 12;
    case TaskType::CardA: return card.cardValue == 0;
    case TaskType::CardSpade: return card.ShownSuit() == Suit::Spade;
    case TaskType::CardHeart: return card.ShownSuit() == Suit::Heart;
    case TaskType::CardClub: return card.ShownSuit() == Suit::Club;
    case TaskType::CardDiamond: return card.ShownSuit() == Suit::Diamond;
    default: return false;
  }
}

}  // namespace

void GameManager::PickCard(Card& card) {
  // The check comes before any state changes, so a refused card leaves the run, the piles and the
  // undo list alone.
  if (!RanksMatch(card.cardValue, currentValue) || card.IsBlocked()) return CantPickCard(card);

  switch (card.cardType) {
    case CardType::JokerLeft: return PickJokerLeft(card);
    case CardType::Bandage: return PickBandage(card);
    case CardType::Key: return PickKey(card);
    case CardType::Moss:
    case CardType::MossUpDown: return PickMoss(card);
    case CardType::UpDown: return PickUpDown(card);
    case CardType::Leaf: return PickLeaf(card);
    // An opened lock, vine, chain or kelp card goes like any other.
    default: return PickNormal(card);
  }
}

void GameManager::PickNormal(Card& card) {
  // The earlier timer must go first. With two picks 0.2 s apart, it would otherwise set canPick
  // 0.1 s after the second one instead of 0.3 s.
  drawLock.Cancel();
  canPick = false;
  drawLock = After(kDrawLockTime, [this] { canPick = true; });

  // The run is read before BookTake raises it, so the first take plays PickCombo1. The sounds
  // start over after ten: with currentCombo at 12 the third one plays.
  PlaySound(SoundName::PickCombo1 + currentCombo % kComboSounds);
  PushUnDo([this, card = Ref(card)] { UnDoTake(*card, Take::Plain, {}); });

  card.SetLayer(kFlightOrder);
  JumpToUsedPile(card, PushUsed(card), 0.6f, [&card] { card.SetLayer(0); });
  tween::Scale(card.GetNode(), 1.3f * handCardsScale, 0.1f);
  tween::Scale(card.GetNode(), handCardsScale, 0.5f).Delay(0.1f);

  BookTake(card, Take::Plain);
  AdvanceLesson();
}

// The two callbacks live for different times. BookTake runs pickEvent before this method returns,
// so it may capture locals by reference. unDoEvent is stored in the undo list and must hold its
// own copies.
void GameManager::PickNormal(Card& card, const Callback& pickEvent, Callback unDoEvent) {
  PlaySound(SoundName::PickTableCard);
  // Here the sound stays at the tenth from a run of 9 on, where a plain take starts over.
  PlaySound(SoundName::PickCombo1 + std::min(currentCombo, kComboSounds - 1));
  PushUnDo([this, card = Ref(card), unDoEvent = std::move(unDoEvent)] {
    UnDoTake(*card, Take::Event, unDoEvent);
  });

  // It flies in front of every card by its depth, so that its blocker can fade on the way.
  const Vec3 place = PushUsed(card);
  JumpToUsedPile(card, PilePlace(UsedPos(), Count(usedCardList) + 100), 0.8f,
                 [&card, place] { card.GetNode().SetWorldPosition(place); });
  tween::Scale(card.GetNode(), handCardsScale, 0.8f);

  BookTake(card, Take::Event, pickEvent);
}

// This take does not go through BookTake, so it adds neither to the run nor to the score.
// SpinJokerToUsedPile sets the current value instead.
void GameManager::PickJokerLeft(Card& card) {
  PlaySound(SoundName::PickTableCard);
  PushUnDo([this, card = Ref(card)] { UnDoJokerLeft(*card); });
  std::erase(bossCardList, Ref(card));
  SpinJokerToUsedPile(card);
  EffectManager::Instance().StartRoutine(EffectManager::Instance().ShowJokerLightDelay(0.2f));
  Hud().ShowBossCardCount(Count(bossCardList));
}

void GameManager::PickBandage(Card& card) {
  // Read up front, because PickHandCard can use up the last card of the hand and change the
  // answer.
  const bool handIsEmpty = handCardList.empty();
  if (!card.isbandage) {
    PickNormal(card);
  } else {
    card.SetBandage(false, true);
    // Taking the bandage off costs a hand card, and undoing that draw puts the bandage back. With
    // an empty hand it comes off without a draw.
    if (!handIsEmpty) PickHandCard([card = Ref(card)] { card->SetBandage(true, true); }, currentCombo);
  }
  if (handIsEmpty) ClearUnDo();
  AdvanceLesson();
}

void GameManager::PickKey(Card& card) {
  if (!card.isKey) return PickNormal(card);

  // When `open` runs, PushUsed has already removed this card from the table list, so the group
  // loop misses it and its own blocker is opened separately. On undo, UnDoTake puts the card back
  // in the list first, so setGroup(true) reaches it as well.
  const auto setGroup = [this, group = card.specialValue](bool show) {
    SetGroupBlockers(CardType::Key, group, show, true);
    SetGroupBlockers(CardType::Lock, group, show, true);
  };
  const auto open = [&] {
    card.SetBlocker(false, false);
    card.Punch();
    setGroup(false);
  };
  PickNormal(card, open, [setGroup] { setGroup(true); });
}

void GameManager::PickMoss(Card& card) {
  // Decided once at the pick and copied into the undo step, so an undo regrows the vines only if
  // this take removed them. With two moss cards in a group, the first take clears its own moss and
  // the second also clears the vines.
  const bool isLast = IsLastMoss(card);
  const auto clear = [&] {
    card.SetBlocker(false, !isLast);
    if (!isLast) return;
    SetGroupVines(card.specialValue, false, true);
    card.Punch();
  };
  const auto regrow = [this, card = Ref(card), isLast] {
    card->SetBlocker(true, true);
    if (isLast) SetGroupVines(card->specialValue, true, true);
  };
  PickNormal(card, clear, regrow);
}

void GameManager::PickUpDown(Card& card) {
  PickNormal(
      card, [&] { card.SetBlocker(false, true); }, [card = Ref(card)] { card->SetBlocker(true, true); });
}

// This take cannot be undone: it passes no undo event to restore the leaf, and the step that
// PickNormal pushes is dropped right after.
void GameManager::PickLeaf(Card& card) {
  const auto shed = [&] {
    card.SetLeaf(false, false, card.specialValue);
    card.Punch();
  };
  PickNormal(card, shed, {});
  ClearUnDo();
  StartRoutine(LeafBonus(card.Position()));
}

// The place counts the card itself: with four cards on the pile, the new one gets place 5.
Vec3 GameManager::PushUsed(Card& card) {
  std::erase(tableCardList, Ref(card));
  usedCardList.push_back(card);
  return PilePlace(UsedPos(), Count(usedCardList));
}

void GameManager::JumpToUsedPile(Card& card, Vec3 target, float seconds, Callback settle) {
  constexpr float kSpinTime = 0.6f;
  const Vec3 from = card.Position();
  card.GetNode().SetParent(*loose, Keep::World);
  // The height passed is jumpParam plus the drop to the target. From y 3 to y -2 that is jumpParam
  // + 5.
  card.OnArrival(tween::Jump(card.GetNode(), target, from.y + jumpParam - target.y, seconds),
                 std::move(settle), [this, &card] { ShowGoldLanding(card); });
  card.SpinUpright(from.x < UsedPos().x, kSpinTime);
}

void GameManager::ShowGoldLanding(const Card& card) {
  if (!card.isGold) return;
  PlaySound(SoundName::CollectGoldCard);
  Spawn(collectGoldCardEffect, card.Position(), 2);
}

// Serves both the boss jokers and those a tool adds. Callers that want an undo step must push it
// before this call, since currentValue is overwritten here.
void GameManager::SpinJokerToUsedPile(Card& joker) {
  constexpr float kSpinTime = 0.5f;
  currentValue = kJokerValue;
  joker.isUsed = true;
  joker.endPos = PushUsed(joker);
  joker.SetOrder(kJokerFlightOrder);

  Node& node = joker.GetNode();
  node.SetWorldPosition(Above(joker.Position(), Count(handCardList)));
  tween::Turn(node, {0, 0, -720}, kSpinTime).Eased(Ease::Linear);
  joker.OnArrival(tween::Move(node, joker.endPos, kSpinTime).Eased(Ease::OutSine),
                  [&joker] { joker.SetOrder(-kJokerFlightOrder); });
}

// The order matters: SetChain reads the run that SetCombo sets, and pickEvent expects the card to
// have left the table list, so PushUsed must come before this call.
void GameManager::BookTake(Card& card, Take take, const Callback& pickEvent) {
  const Vec3 position = card.Position();
  const int run = currentCombo + 1;
  ComboBonus::Instance().AddCombo(card.cardColor == 0, position);
  SetCombo(run, true);
  // In a run of 4 a plain take adds 4 seeds, any other take 5.
  if (auto* seeds = GameTempSeeds::TryInstance()) seeds->AddSeeds(take == Take::Plain ? run : run + 1);
  SetComboTarget(run);

  card.isUsed = true;
  card.SetOtherPressed(true);
  currentValue = card.cardValue;
  if (pickEvent) pickEvent();
  SetChain();
  SetKelp(-1);

  // The score sees the blue count with this card and the gold count without it. UnDoTake reads
  // both in the same state, so it subtracts the same number of points; a change of order here
  // needs one there.
  if (card.isBlue) ++currentBlueCard;
  const int points = take == Take::Effect ? EffectScore(card.isGold, run)
                                          : PickScore(card.isGold, run, currentTargetCard, currentBlueCard);
  AddScore(points);
  Hud().ChangeCardBonus(1, position);
  if (take != Take::Effect) EffectManager::Instance().ShowPickCardScoreEffect(points, position, 2, 1);

  if (card.isGold) {
    ++currentTargetCard;
    take == Take::Effect ? Avatar::Instance().DoSmile2(false) : Avatar::Instance().DoSmile3(false);
  }
  Hud().ShowTargetCount();
  // UnDoTake takes the count back for plain takes alone, so the two conditions have to agree on
  // Take::Event.
  if (take != Take::Event) ChangeTaskCount(card, 1);
}

void GameManager::SetCombo(int index, bool canBonus) {
  currentCombo = index;
  // The counter keeps the longest run and does not go down when an undo shortens the current one.
  if (kLongRunTask.IsCounting() && kLongRunTask.counter.Get() < index) {
    // A run short of the target is a tap's bookkeeping and may wait for the next commit; the run that
    // completes the task is committed at once.
    std::optional<SettingsStore::ClockWrites> bookkeeping;
    // The optional lives to the end of the block, so the write below falls within its lifetime.
    // With a target of 8, a run of 7 is held back and a run of 8 is not.
    if (index < kLongRunTask.target) bookkeeping.emplace(Settings());
    kLongRunTask.counter.Set(index);
  }
  Hud().ShowCurrentCombo(index, canBonus);
}

void GameManager::SetComboTarget(int index) {
  UnDoComboTarget(RunTargetProgress(currentTargetCombo, index, targetCombo));
}

void GameManager::SetChain() {
  for (const auto& card : tableCardList) {
    if (card->cardType == CardType::Chain) card->SetChain(ChainLinks(chainMax, currentCombo));
  }
}

// For a take or other new move. An undo restores the stored count and calls UoDoSetKelp directly.
void GameManager::SetKelp(int index) {
  currentKelp = KelpAfter(currentKelp, index, kelpMax);
  UoDoSetKelp();
}

void GameManager::ChangeTaskCount(const Card& card, int value) {
  if (CountsForTask(card, DataManager::GetTaskType())) DataManager::ChangetTaskCount(value);
}

void GameManager::SetGroupBlockers(CardType type, int group, bool show, bool isAni) {
  for (const auto& card : tableCardList) {
    if (card->cardType == type && card->specialValue == group) card->SetBlocker(show, isAni);
  }
}

void GameManager::SetGroupVines(int group, bool show, bool isAni) {
  SetGroupBlockers(CardType::Vine, group, show, isAni);
  SetGroupBlockers(CardType::VineUpDown, group, show, isAni);
}

bool GameManager::IsLastMoss(const Card& card) const {
  // The card itself is left out, so the answer is the same before and after it leaves the table.
  return std::ranges::none_of(tableCardList, [&card](const Ref<Card>& other) {
    return other.Get() != &card && IsMoss(other->cardType) && other->specialValue == card.specialValue;
  });
}

}  // namespace torvane
