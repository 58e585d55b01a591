/*
 * Two home screen entries that open the same daily task panel and read the same saved tasks.
 * EnterDaily polls by timer while in view and, if its scene has both faces, changes between them
 * from one visit to the next. EnterDailyTask works out its badge and pulse when enabled or when
 * ShowTip is called, and stops both on a tap.
 */
#include "daily_rewards/tasks/task_entries.h"

#include <algorithm>

#include "daily_rewards/tasks/daily_task.h"
#include "engine/animation/tween.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "frame/shortcuts.h"
#include "levels/level_data_manager.h"

namespace torvane {
namespace {

constexpr int kTasksOpenLevel = 15;
constexpr float kPulseScale = 1.1f;
constexpr float kPulseTime = 0.5f;

void OpenTasks() {
  PlayClick();
  EnterPanel(PanelType::DailyTask);
}

}  // namespace

TORVANE_COMPONENT(EnterDaily);

void EnterDaily::Bind(Binder& bind) {
  bind.Field("slot", slot).Field("objTip", objTip).Handler("Enter", OpenTasks);
  bind.Optional("objSlider", objSlider).Optional("objText", objText).Optional("imageFill", imageFill);
}

void EnterDaily::OnEnable() {
  ++times;
  RefreshContent();
  Every(1, 1, [this] { RefreshContent(); });
}

void EnterDaily::RefreshContent() {
  slot->SetActive(LevelDataManager::Instance().OpenLevelsCount() >= kTasksOpenLevel);
  objTip->SetActive(std::ranges::any_of(kDailyTasks, [](const DailyTask& task) {
    return task.counter.Get() == task.target && !task.IsClaimed();
  }));
  // The three optional parts are used together, so an entry lacking one of them skips the faces
  // altogether.
  if (objSlider && objText && imageFill) ShowFace();
}

void EnterDaily::ShowFace() {
  imageFill->SetFillAmount(std::ranges::max_element(kDailyTasks, {}, &DailyTask::Progress)->Progress());
  // The parity changes only in OnEnable, so the refresh every second keeps the same face. The
  // first visit makes it 1 and shows the text, the second shows the bar.
  objSlider->SetActive(times % 2 == 0);
  objText->SetActive(times % 2 != 0);
}

TORVANE_COMPONENT(EnterDailyTask);

void EnterDailyTask::Bind(Binder& bind) {
  bind.Field("tipPoint", tipPoint).Field("slot", slot).Handler("EnterButton", &EnterDailyTask::EnterButton);
}

void EnterDailyTask::OnEnable() {
  ShowTip();
  slot->SetActive(false);
}

void EnterDailyTask::ShowTip() {
  // Clearing first keeps repeated calls from stacking pulses, and leaves the badge hidden if no
  // task is ready.
  StopPulse();
  if (std::ranges::none_of(kDailyTasks, &DailyTask::IsReady)) return;
  tipPoint->SetActive(true);
  tween::Scale(slot, kPulseScale, kPulseTime).Yoyo();
}

void EnterDailyTask::EnterButton() {
  StopPulse();
  OpenTasks();
}

void EnterDailyTask::StopPulse() {
  tween::Kill(slot);
  // Killing the pulse leaves the slot at whatever scale it had reached, between 1 and 1.1, so it
  // is set back by hand.
  slot->SetLocalScale(1);
  tipPoint->SetActive(false);
}

}  // namespace torvane
