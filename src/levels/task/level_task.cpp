/*
 * Shows one timed task at a time and takes it from counting through completion to its replacement.
 * The task's index, count and time live in DataManager, and GetTaskData copies the matching entry
 * of the list into the member that the other methods read. Enabling refreshes the labels, lets the
 * slider run up to the saved progress and starts a clock that ticks each second. A slider that
 * arrives full sets off the celebration; collecting or resetting sends the card away, picks the
 * next task and brings it back.
 */
#include "levels/task/level_task.h"

#include <algorithm>

#include "engine/animation/tween.h"
#include "engine/app.h"
#include "engine/scene/binder.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "frame/shortcuts.h"
#include "frame/state/data_manager.h"
#include "frame/state/saved_int.h"
#include "frame/utility.h"
#include "levels/task/panel_task_bonus.h"
#include "localization/multi_language.h"

namespace torvane {

namespace {

const SavedInt kFirstTaskStarted("FirstLevelTask");
const SavedInt kTipShown("LevelTaskTip");

constexpr float kStepTime = 0.5f;
constexpr float kLeaveTime = 0.25f;
constexpr float kLeaveHeight = 200;
constexpr float kPunch = 0.05f;
constexpr int kRestingOrder = 4;
constexpr int kTipOrder = 5;

// Doubles the node's size at once and lets it shrink to normal with growing speed. The tween is
// returned so that the caller can chain the next step.
Tween Stamp(Node& node) {
  node.SetLocalScale(2);
  return tween::Scale(node, 1, kStepTime).Eased(Ease::InQuad);
}

}  // namespace

TORVANE_COMPONENT(LevelTask);

void LevelTask::Bind(Binder& bind) {
  bind.Field("taskFile", taskFile)
      .Field("isScaleAnimation", isScaleAnimation)
      .Field("icon", icon)
      .Field("bonusIcon", bonusIcon);
  bind.Field("timeTextGo", timeTextGo)
      .Field("taskTextGo", taskTextGo)
      .Field("countTextGo", countTextGo)
      .Field("bonusTextGo", bonusTextGo);
  bind.Field("collectSlot", collectSlot)
      .Field("timeOutSlot", timeOutSlot)
      .Field("completedSlot", completedSlot);
  bind.Field("slider", slider)
      .Field("taskSliderEffect", taskSliderEffect)
      .Field("sliderStartPos", sliderStartPos)
      .Field("sliderEndPos", sliderEndPos);
  bind.Field("completedTip", completedTip)
      .Field("completedMark", completedMark)
      .Field("taskCanvas", taskCanvas)
      .Field("objTipHand", objTipHand);
  bind.Field("effectTemplate", effectTemplate)
      .Field("effectLight", effectLight)
      .Field("effectTrail", effectTrail);
  bind.Handler("ButtonCollect", &LevelTask::ButtonCollect).Handler("ButtonReset", &LevelTask::ButtonReset);
}

void LevelTask::OnWake() {
  tasks = TaskList::Load(taskFile);
  // Next gives 0 when the list has no task to offer, and the steps below dereference one.
  if (tasks.Next(0) == 0) return SetActive(false);

  MultiLanguage::languageChangeAction->Listen(this, [this] {
    // A task completed at the card table waits for the home screen to be celebrated.
    if (IsActive()) ShowIcon();
  });
  if (kFirstTaskStarted.Get() == 0) {
    kFirstTaskStarted.SetFlag();
    ResetTaskData();
  }
  GetTaskData();
  // Set without animation, so that ShowIcon later animates just what was gained since. Waking at 3
  // of 10 and coming back at 5 runs the slider from 0.3 to 0.5.
  slider->SetFillAmount(Progress());
}

void LevelTask::ResetTaskData() {
  slider->SetFillAmount(0);
  const int index = tasks.Next(DataManager::GetTaskIndex());
  DataManager::SetTaskIndex(index);
  DataManager::SetTaskType(tasks.Find(index)->type);
  // The count can be changed here by a difference, so taking away its own value brings it to 0: 7
  // becomes 7 - 7.
  DataManager::ChangetTaskCount(-DataManager::GetTaskCount());
  DataManager::SetTaskTime();
}

void LevelTask::GetTaskData() {
  // A saved index that this list doesn't hold moves on to the next task, which makes the second
  // Find succeed.
  if (!tasks.Find(DataManager::GetTaskIndex())) ResetTaskData();
  task = *tasks.Find(DataManager::GetTaskIndex());
}

float LevelTask::Progress() const {
  // The cast keeps 3 of 10 from dividing to 0, and the clamp holds 12 of 10 at 1.
  return Clamp01(static_cast<float>(DataManager::GetTaskCount()) / task.count);
}

void LevelTask::Refresh() {
  if (tasks.Next(0) == 0) return;
  GetTaskData();
  ShowIcon();
  // Drops the clock of an earlier Refresh, which would otherwise keep ticking beside the new one.
  // The first tick comes after a second, hence the direct call to ShowTime.
  CancelAllCalls();
  ShowTime();
  Every(1, 1, [this] { ShowTime(); });
}

void LevelTask::ShowIcon() {
  ShowOnly(icon, Index(task.bonusType));
  taskTextGo->SetText(TaskSentence(DataManager::GetTaskType(), task.count));
  countTextGo->SetText(std::to_string(DataManager::GetTaskCount()) + "/" + std::to_string(task.count));
  bonusTextGo->SetText(BonusSentence(task.bonusType, task.bonusValue));

  const bool inTime = DataManager::GetTaskTime(task.minutes) > 0;
  // Judged by the slider as drawn and not by the saved count. A task that was completed elsewhere
  // therefore still looks unfinished here until the slider has run to its end and CompleteAni
  // takes over.
  const bool full = slider->FillAmount() >= 1;
  bonusIcon->SetActive(inTime);
  collectSlot->SetActive(inTime && !full);
  timeOutSlot->SetActive(!inTime);
  for (const auto& part : {completedSlot, effectLight, effectTrail}) part->SetActive(inTime && full);
  if (full) return;

  MoveSliderEffect();
  // Two fills on one slider would compete, and each would run its own completion step.
  tween::Kill(slider);
  tween::Fill(slider, Progress(), kStepTime)
      .OnUpdate(this, [this] { MoveSliderEffect(); })
      .Then(this, [this] {
        if (slider->FillAmount() >= 1) CompleteAni();
      });
}

void LevelTask::MoveSliderEffect() {
  const Vec3 start = sliderStartPos->LocalPosition();
  taskSliderEffect->SetLocalPosition(start + (sliderEndPos->LocalPosition() - start) * slider->FillAmount());
}

void LevelTask::ShowTime() {
  // Time that has run out comes back as zero or less and is shown as zero.
  timeTextGo->SetText(Utility::GetWatchString(std::max(DataManager::GetTaskTime(task.minutes), 0)));
}

// The steps follow each other at half a second each: the tip lands, then the mark, then the mark's
// punch ends. The hand comes 1.5 seconds after the start, and just the first time, since kTipShown
// is saved.
void LevelTask::CompleteAni() {
  collectSlot->SetActive(false);
  completedMark->SetActive(false);
  for (const auto& part : {completedSlot, effectLight, effectTrail}) part->SetActive(true);
  Stamp(*completedTip).Then(this, [this] {
    tween::PunchScale(GetNode(), Vec3(kPunch), kStepTime);
    completedMark->SetActive(true);
    Stamp(*completedMark).Then(this, [this] {
      tween::PunchScale(completedMark, Vec3(kPunch), kStepTime).Then(this, [this] {
        if (kTipShown.Get() != 0) return;
        kTipShown.SetFlag();
        ShowTip(true);
      });
    });
  });
}

void LevelTask::ShowTip(bool shown) {
  taskCanvas->SetLayer(shown ? SortingLayer::UIFront : SortingLayer::Default);
  taskCanvas->SetOrder(shown ? kTipOrder : kRestingOrder);
  objTipHand->SetActive(shown);
}

void LevelTask::ButtonCollect() {
  // A second tap while the card is leaving would pay the same task again.
  if (resetPending) return;
  ButtonReset(1);
  // The bonus still belongs to the old task, because ButtonReset replaces it when the leaving
  // tween ends, not at once.
  GetBonus();
}

void LevelTask::GetBonus() {
  // The panel reads these statics as it enters, so they must be filled before EnterPanel.
  PanelTaskBonus::pos = icon.at(0)->WorldPosition();
  PanelTaskBonus::bonus = BonusVector{};
  PanelTaskBonus::bonus->at(Index(task.bonusType)) = task.bonusValue;
  EnterPanel(PanelType::TaskBonus);
}

void LevelTask::ButtonReset(float duration) {
  if (std::exchange(resetPending, true)) return;
  ShowTip(false);
  effectLight->SetActive(false);
  effectTrail->SetActive(false);
  Node& node = GetNode();
  tween::Kill(slider);
  // Completing them runs none of their further steps.
  for (const auto& part : {completedTip, completedMark, Ref<Node>(node)}) tween::Complete(part);

  // Taken after the running tweens are completed and before the card leaves, because the return
  // needs the resting height.
  const float restY = node.LocalPosition().y;
  const Tween leave = isScaleAnimation ? tween::Scale(node, 0, kLeaveTime)
                                       : tween::MoveLocalY(node, restY + kLeaveHeight, kLeaveTime);
  leave.Then(this, [this, &node, restY, duration] {
    Node& effect = Instantiate(effectTemplate, *node.Parent());
    effect.SetWorldPosition(node.WorldPosition());
    effect.Destroy(1);
    resetPending = false;
    // Empties the slider before Refresh looks at it; a full one would make ShowIcon present the
    // new task as completed.
    ResetTaskData();
    Refresh();
    if (isScaleAnimation) {
      tween::Scale(node, 1, duration);
    } else {
      tween::MoveLocalY(node, restY, duration);
    }
  });
}

}  // namespace torvane
