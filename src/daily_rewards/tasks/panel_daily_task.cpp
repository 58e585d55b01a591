#include "daily_rewards/tasks/panel_daily_task.h"

#include "frame/state/saved_keys.h"

namespace torvane {
namespace {

constexpr int kToolTask = 2;
constexpr int kToolTaskTarget = 3;

}  // namespace

int PanelDailyTask::Bonus3Times() {
  return saved::kBonus3Times.Get();
}

void PanelDailyTask::SetBonus3Times(int value) {
  const bool stillCounts = saved::kDailyTaskBonus[kToolTask].Get() == 0 && Bonus3Times() < kToolTaskTarget;
  if (value <= Bonus3Times() || stillCounts) saved::kBonus3Times.Set(value);
}

}  // namespace torvane
