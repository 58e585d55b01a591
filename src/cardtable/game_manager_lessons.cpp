#include "cardscreen/tips/tip_manager.h"
#include "cardtable/game_manager_shared.h"
#include "frame/state/saved_int.h"
#include "levels/level_data_manager.h"

namespace torvane {
namespace {

const SavedInt kBlueTip("BlueTip");
/// The first level that was dealt with blue cards.
const SavedInt kBlueTipStage("BlueTipStage");
constexpr int kStreakTipLevel = 3;
constexpr int kOneTimeLessonLevel = 10;

/// What a step asks of the player.
enum class Ask {
  /// Take the table card `fromEnd` places from the end of the list.
  Pick,
  Draw,
  Park,
  /// Bring the parked card back for the table card `fromEnd` places from the end.
  Fetch,
  /// Only look at the run target.
  SeeRunTarget,
  /// A pause before the end.
  Nothing
};

/// What the save slot does during a step.
enum class Slot { AsItIs, Shut, OpensAfterHighlight };

struct LessonStep {
  int level;
  float wait;
  Ask ask;
  int fromEnd = 1;
  Slot slot = Slot::AsItIs;
};

constexpr LessonStep kLessonSteps[] = {
    {1, 0.5f, Ask::Pick},
    {1, 0.5f, Ask::Pick},
    {1, 0.35f, Ask::Pick},
    {1, 0.39f, Ask::Pick},
    {1, 0.39f, Ask::Pick},
    {1, 0.39f, Ask::Pick},
    {1, 0.39f, Ask::Nothing},
    {2, 0.35f, Ask::Pick},
    {2, 0.35f, Ask::Pick},
    {2, 0.35f, Ask::Draw},
    {10, 0.6f, Ask::Pick},
    {17, 0.3f, Ask::Park},
    {17, 0.6f, Ask::Pick, 1, Slot::Shut},
    {17, 0.8f, Ask::Fetch, 4, Slot::OpensAfterHighlight},
    {17, 0.6f, Ask::Pick, 4, Slot::OpensAfterHighlight},
    {34, 0.3f, Ask::SeeRunTarget},
};

/// Steps count from 1. Null beyond the last.
const LessonStep* FindStep(int level, int step) {
  for (const LessonStep& candidate : kLessonSteps) {
    if (candidate.level == level && --step == 0) return &candidate;
  }
  return nullptr;
}

bool IsFirstPlay(int level) {
  return LevelDataManager::Instance().GetLevelPlayTimes(level) <= 1;
}

/// False if what the step asks for cannot be done, as in a downloaded layout that ignores the lesson.
bool Highlight(const GameManager& table, const LessonStep& step) {
  TipManager& tips = TipManager::Instance();
  const int index = Count(table.tableCardList) - step.fromEnd;
  const Ref<Card> card = index >= 0 ? table.tableCardList[index] : nullptr;
  const auto goesOn = [&card](int value) {
    return card && !card->isPressed && !card->IsBlocked() && RanksMatch(card->SettledValue(), value);
  };
  if (table.usedCardList.empty()) return false;

  switch (step.ask) {
    case Ask::Pick:
      // These types are taken without ending the step.
      if (!goesOn(table.currentValue) || card->isKey || IsMoss(card->cardType)) return false;
      if (card->cardType == CardType::UpDown || card->cardType == CardType::Leaf) return false;
      tips.ShowTip({card, table.usedCardList.back()}, {card->Position(), GameManager::UsedPos()});
      return true;
    case Ask::Draw:
      if (table.handCardList.empty()) return false;
      tips.ShowTip({table.handCardList.back()}, {GameManager::HandPos()});
      return true;
    case Ask::Park:
      if (!table.isUseSave || table.savedCard || table.handCardList.empty()) return false;
      tips.ShowSaveAreaTip();
      return true;
    case Ask::Fetch:
      if (!table.savedCard || !goesOn(table.savedCard->cardValue)) return false;
      tips.ShowTip({table.savedCard, card}, {GameManager::SavePos(), card->Position()});
      return true;
    case Ask::SeeRunTarget: tips.ShowComboTip(); return true;
    case Ask::Nothing: break;
  }
  return false;
}

}  // namespace

Routine GameManager::InitializeTip() {
  const int level = LevelDataManager::Instance().CurrentLevel();
  if (FindStep(level, 1) && (level != kOneTimeLessonLevel || IsFirstPlay(level))) {
    ++currentTipStep;
    isTiping = true;
    ShowStageTip(level);
    co_await lessonStep;
  }

  if (kBlueTip.Get() == 0 && blueCardCount > 0) {
    kBlueTip.SetFlag();
    kBlueTipStage.Set(level);
  }
  if (level == kBlueTipStage.Get()) {
    co_await Seconds(0.3f);
    TipManager::Instance().ShowBlueTip();
  }
  if (level == kStreakTipLevel && IsFirstPlay(level)) {
    co_await Seconds(0.3f);
    TipManager::Instance().ShowStreakTip();
  }
}

void GameManager::AdvanceLesson() {
  if (!isTiping) return;
  TipManager::Instance().ExitTip(false, false);
  ++currentTipStep;
  ShowStageTip(LevelDataManager::Instance().CurrentLevel());
}

void GameManager::ShowStageTip(int stage) {
  lessonStep.Stop();
  lessonStep = StartRoutine(ShowLessonStep(stage, currentTipStep));
}

Routine GameManager::ShowLessonStep(int stage, int index) {
  ClearUnDo();
  SetCardsTappable(false);
  const LessonStep* step = FindStep(stage, index);
  if (step) {
    if (step->slot != Slot::AsItIs) canSave = false;
    co_await Seconds(step->wait);
  }
  if (!isTiping) co_return;
  if (!step || !IsPlaying() || !Highlight(*this, *step)) {
    EndLesson();
    co_return;
  }

  if (index == 1) Avatar::Instance().DoPointDown();
  if (step->slot == Slot::OpensAfterHighlight) {
    co_await Seconds(0.2f);
    canSave = true;
  }
}

void GameManager::EndLesson() {
  isTiping = false;
  canSave = true;
  TipManager::Instance().ExitTip(true, true);
}

}  // namespace torvane
