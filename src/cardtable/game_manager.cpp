/*
 * Starts and clears a level and keeps what the rest of the controller draws on: the card and dust
 * pools, the input lock and the score. Cards leave the pool through GetCard, are listed in
 * allCardList while out, and return through RecycleCard. ResetData brings the state back to that
 * of a table with no level, from which Initialize deals the next.
 */
#include "cardscreen/tips/tip_manager.h"
#include "cardtable/game_manager_shared.h"
#include "cardtable/widgets/start_tip.h"
#include "engine/app.h"
#include "engine/scene/binder.h"
#include "engine/scene/view.h"
#include "frame/legacy/scene_manager.h"
#include "frame/time_manager.h"
#include "levels/level_data_manager.h"
#include "platform/promotion/ad_manager.h"

namespace torvane {
namespace {

/// A beginner sees the fixed deals as they were written.
constexpr int kLevelsWithoutRankShift = 4;
constexpr int kRankShifts = 10;

}  // namespace

TORVANE_COMPONENT(GameManager);

// Zero at the reference height. With a half height 2 units greater, the bottom edge lies 2 units
// lower, and so do the piles.
float GameManager::PileDrop() {
  return View::Current().HalfHeight() - kReferenceHalfHeight;
}

void GameManager::Bind(Binder& bind) {
  bind.Field("loose", loose).Field("effects", effects).Field("startPos", startPos);
  bind.Field("cardTemplate", cardTemplate).Field("dustTemplate", dustTemplate);
  bind.Field("collectGoldCardEffect", collectGoldCardEffect).Field("cardBonusEffect", cardBonusEffect);
  bind.Field("rocketTemplate", rocketTemplate).Field("fireworkBurst", fireworkBurst);
  bind.Field("passFireworks", passFireworks);
}

void GameManager::OnWake() {
  MonoSingleton::OnWake();
  LevelDataManager::SetGameStartTimes(LevelDataManager::GameStartTimes() + 1);
  AdManager::Create();
  TimeManager::Create();
  // The board can wake behind another screen, and deals here only if play is the current scene.
  const auto* scenes = SceneManager::TryInstance();
  if (scenes && scenes->nowScene == SceneType::Play) Initialize();
}

void GameManager::Initialize() {
  actionTime = 0;
  cardValueAdd = RandomRange(0, kRankShifts);
  // With 4 open levels the shift is still 0; from 5 on the random one stands.
  if (LevelDataManager::Instance().OpenLevelsCount() <= kLevelsWithoutRankShift) cardValueAdd = 0;
  StartRoutine(InitializeMap());
}

void GameManager::ResetData() {
  // Comes first, so that no routine goes on using cards that are about to be recycled.
  StopAllRoutines();
  drawLock.Cancel();
  AudioManager::Instance().StopEffectToStop();
  RecycleAllCard();
  for (Node* effect : effects->Children()) effect->Destroy();
  if (auto* banner = StartTip::TryInstance()) banner->Hide();

  layout = {};
  deal = {};
  map = {};
  isUseSave = false;
  tableCardCount = targetScore = targetCombo = targetCard = kelpMax = chainMax = 0;

  for (CardList* pile : {&tableCardList, &handCardList, &bossCardList, &usedCardList}) pile->clear();
  tableCardIsPressedList.clear();
  savedCard = nullptr;

  canTouch = isGameOver = isDealt = isPassing = canSeeNext = isUseTool2 = isTiping = false;
  isFirstPick = canSave = canPick = true;
  currentValue = kNoOpenValue;
  currentCombo = currentKelp = currentScore = currentStarCount = 0;
  currentTargetCombo = currentTargetCard = currentBlueCard = 0;
  // The stopped routines can no longer release their holds, so the count starts afresh.
  currentTipStep = inputHolds = dealsUnderWay = 0;
  DataManager::isEndGame = false;

  // The HUD first wakes with the first level.
  if (!GameUIManager::TryInstance()) return;
  ClearUnDo();
  Hud().CanTouchUI(true);
  Hud().ResetData();
  TipManager::Instance().ResetData();
}

int GameManager::GetHandCardCount() const {
  // wasEverDealt outlives ResetData, so between levels the answer is 0, not -1.
  return wasEverDealt ? Count(handCardList) : -1;
}

void GameManager::SetCardsTappable(bool tappable) {
  for (const auto& card : allCardList) card->SetTappable(tappable);
}

Card* GameManager::CardAt(Cell cell) const {
  const auto found = tableCardIsPressedList.find(cell);
  return found == tableCardIsPressedList.end() ? nullptr : found->second.Get();
}

Card& GameManager::GetCard() {
  if (cardPool.empty()) {
    cardPool.push_back(Instantiate<Card>(cardTemplate, *loose));
    // Puts a new card into the same state as one that has been used and returned.
    cardPool.back()->OnRecycle();
  }
  Card& card = Pop(cardPool);
  card.SetActive(true);
  allCardList.push_back(card);
  return card;
}

void GameManager::RecycleCard(Card& card) {
  // A second call for the same card ends here. Without this it would enter the pool twice and be
  // dealt as two cards. Taking it off the piles is left to the caller.
  if (std::erase(allCardList, Ref(card)) == 0) return;
  card.GetNode().SetParent(*loose);
  card.OnRecycle();
  cardPool.push_back(card);
}

Routine GameManager::RecycleCard(Ref<Card> card, float delay) {
  co_await Seconds(delay);
  RecycleCard(*card);
}

// The pool grows to the most clouds seen at once: three within a second make three nodes, which
// are then reused.
void GameManager::ShowDust(Vec3 pos) {
  constexpr float kDustTime = 1;
  if (dustPool.empty()) dustPool.push_back(InstantiateInactive(dustTemplate, *loose));
  const Ref<Node> dust = dustPool.back();
  dustPool.pop_back();
  dust->SetWorldPosition(pos);
  dust->SetActive(true);
  After(kDustTime, [this, dust] {
    dust->SetActive(false);
    dustPool.push_back(dust);
  });
}

// Placed before it is activated, so that it does not start elsewhere. The reference must not be
// kept beyond `lifetime`, nor past ResetData, which destroys all effects.
Node& GameManager::Spawn(std::string_view layoutName, Vec3 pos, float lifetime) {
  Node& effect = InstantiateInactive(layoutName, *effects);
  effect.SetWorldPosition(pos);
  effect.SetActive(true);
  effect.Destroy(lifetime);
  return effect;
}

void GameManager::HoldInput() {
  ++inputHolds;
  canTouch = false;
  Hud().CanTouchUI(false);
}

// Needs one call for each HoldInput: after two holds the first release leaves 1 and changes
// nothing, and the second reopens the table, unless the level is being passed.
void GameManager::ReleaseInput() {
  // Never below 0: from -1, two holds would count only 1, and the first release would let taps
  // through too early.
  inputHolds = std::max(0, inputHolds - 1);
  if (inputHolds > 0 || isPassing) return;
  canTouch = true;
  Hud().CanTouchUI(true);
}

void GameManager::AddScore(int points) {
  currentScore += points;
  Hud().ChangeScore(currentScore);
}

}  // namespace torvane
