#include "daily_rewards/quest/quest_pass_levels_model.h"

#include "frame/state/saved_int.h"
#include "frame/time_manager.h"
#include "frame/utility.h"

namespace torvane {
namespace {

const SavedInt kPassedLevels("QuestPassLevels");
constexpr std::string_view kQuestDayKey = "QuestPassLevelsTime";
constexpr std::string_view kCollectDayKey = "QuestPassLevelsCollectTime";

DateTime Today() {
  return TimeManager::Instance().dateTime.Date();
}

bool IsToday(std::string_view key) {
  return (Today() - DateTime(Utility::GetTime(key))).TotalDays() < 1;
}

}  // namespace

int QuestPassLevelsModel::IndexLevels() {
  if (!IsSameDay()) {
    Utility::SaveTime(kQuestDayKey, Today());
    SetIndexLevels(0);
  }
  return kPassedLevels.Get();
}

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

}  // namespace torvane
