/*
 * Shows the three daily tasks as rows and pays each one once. A task's state comes from two saved
 * values, its counter and its claimed flag, and ShowTask derives the whole row from them. Collect
 * changes both, and SetBonus3Times guards the tool counter against rising after the target or the
 * claim.
 */
#include "daily_rewards/tasks/panel_daily_task.h"

#include <fmt/core.h>

#include "daily_rewards/tasks/daily_task.h"
#include "economy/rewards/panel_bonus_get.h"
#include "engine/scene/binder.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "frame/shortcuts.h"
#include "frame/widgets/button_state.h"
#include "localization/phrase.h"
#include "platform/system_porting.h"

namespace torvane {
namespace {

constexpr int kTaskCoins = 10;

}  // namespace

TORVANE_COMPONENT(PanelDailyTask);

int PanelDailyTask::Bonus3Times() {
  return kUseToolsTask.counter.Get();
}

void PanelDailyTask::SetBonus3Times(int value) {
  // Lowering is allowed at any time, so that the counter can be reset. At the target of 3, setting
  // 4 is dropped while setting 0 goes through; after a claim the counter is 0, yet setting 1 is
  // dropped as well.
  if (value <= Bonus3Times() || kUseToolsTask.IsCounting()) kUseToolsTask.counter.Set(value);
}

void PanelDailyTask::Bind(Binder& bind) {
  PanelBase::Bind(bind);
  bind.Field("sliderText", sliderText)
      .Field("sliderImage", sliderImage)
      .Field("collectButton", collectButton);
  bind.Field("mark", mark).Field("textLongRun", textLongRun).Handler("Collect", &PanelDailyTask::Collect);
}

void PanelDailyTask::OnEnter() {
  PanelBase::OnEnter();
  textLongRun->SetText(Phrase("daily_run_task", kLongRunTask.target));
  ShowTask();
}

void PanelDailyTask::ShowTask() {
  // The task's index picks the row in every list, so each list bound in the scene needs three
  // entries in task order; at() throws if one is short.
  for (const DailyTask& task : kDailyTasks) {
    const int row = task.index;
    // The claim empties the counter, yet the row stays done until the tasks restart.
    const bool done = task.IsClaimed();
    sliderText.at(row)->SetText(fmt::format("{}/{}", done ? task.target : task.counter.Get(), task.target));
    sliderImage.at(row)->SetFillAmount(done ? 1 : task.Progress());
    SetButtonAvailable(*collectButton.at(row), task.IsReady());
    collectButton.at(row)->SetActive(!done);
    mark.at(row)->SetActive(done);
  }
}

void PanelDailyTask::Collect(int index) {
  const DailyTask& task = kDailyTasks.at(index);
  if (!task.IsReady()) return;
  PlaySound(SoundName::gold_coin_collect);
  PanelBonusGet::Open(BonusVector{kTaskCoins});
  // The flag must be set before ShowTask, which draws the row as done only by it.
  saved::kDailyTaskBonus[index].SetFlag();
  ShowTask();
  SystemPorting::OnReward(fmt::format("daily_coin_{}", index), kTaskCoins);
  // Clearing the counter does not reopen the task, since the claimed flag alone stops IsReady and
  // IsCounting.
  task.counter.Set(0);
}

}  // namespace torvane
