/*
 * Keeps the daily level count and the day of its last claim in saved values, each judged against
 * the app clock's date. There is no reset at midnight: IndexLevels notices a new date when it is
 * read, stamps it and clears the count.
 */
#include "daily_rewards/quest/quest_pass_levels_model.h"

#include "frame/state/saved_int.h"
#include "frame/time_manager.h"
#include "frame/utility.h"
#include "levels/level_data_manager.h"

namespace torvane {
namespace {

const SavedInt kPassedLevels("QuestPassLevels");
const SavedInt kPassLevels3("PassLevels3");
const SavedInt kPassLevels10("PassLevels10");
constexpr int kFurtherQuestsOpenLevel = 9;
constexpr std::string_view kQuestDayKey = "QuestPassLevelsTime";
constexpr std::string_view kCollectDayKey = "QuestPassLevelsCollectTime";

DateTime Today() {
  return TimeManager::Instance().dateTime.Date();
}

// Both keys are stamped with a midnight, so the difference is in whole days: 0 on the same date, 1
// on the next, which no longer counts as today.
bool IsToday(std::string_view key) {
  return (Today() - DateTime(Utility::GetTime(key))).TotalDays() < 1;
}

void SetFurtherCounter(const SavedInt& counter, int value) {
  if (LevelDataManager::Instance().OpenLevelsCount() >= kFurtherQuestsOpenLevel) counter.Set(value);
}

}  // namespace

// Not a plain getter: stamping the new day first makes later reads on that date keep the count.
int QuestPassLevelsModel::IndexLevels() {
  if (!IsSameDay()) {
    Utility::SaveTime(kQuestDayKey, Today());
    SetIndexLevels(0);
  }
  return kPassedLevels.Get();
}

// Checks no date itself. Adding a level to the result of IndexLevels is what makes the first level
// of a new day store 1 instead of continuing yesterday's count.
void QuestPassLevelsModel::SetIndexLevels(int value) {
  kPassedLevels.Set(value);
}

bool QuestPassLevelsModel::IsSameDay() const {
  return IsToday(kQuestDayKey);
}

bool QuestPassLevelsModel::IsCollected() const {
  return IsToday(kCollectDayKey);
}

void QuestPassLevelsModel::SetCollected() {
  Utility::SaveTime(kCollectDayKey, Today());
}

int QuestPassLevelsModel::GetDailyLeftTime() const {
  return (Today().AddDays(1) - TimeManager::Instance().dateTime).WholeSeconds();
}

int QuestPassLevelsModel::PassLevels3() const {
  return kPassLevels3.Get();
}

void QuestPassLevelsModel::SetPassLevels3(int value) {
  SetFurtherCounter(kPassLevels3, value);
}

int QuestPassLevelsModel::PassLevels10() const {
  return kPassLevels10.Get();
}

void QuestPassLevelsModel::SetPassLevels10(int value) {
  SetFurtherCounter(kPassLevels10, value);
}

}  // namespace torvane
