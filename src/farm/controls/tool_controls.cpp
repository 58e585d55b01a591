/*
 * Runs the tool buttons, which show values from their models and refresh when those signal a
 * change. Sickle and pick counts share PunchThenRefresh, which animates a rise. First use of the
 * sickle or the shovel also closes its tutorial step. Sickle, shovel and pick listen while
 * enabled, but UpgradeTimes listens from OnStart, because it hides itself and must hear the shovel
 * being checked to come back.
 */
#include "farm/controls/tool_controls.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/core/text.h"
#include "engine/layout/layout.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "farm/controls/farm_guide.h"
#include "farm/controls/tab_widgets.h"
#include "farm/controls/tool_models.h"
#include "farm/lands/farm_land.h"
#include "farm/lands/farm_land_model.h"
#include "frame/shortcuts.h"
#include "levels/level_data_manager.h"
#include "localization/lang_if.h"
#include "localization/multi_language.h"

namespace torvane {
namespace {

constexpr float kSweepSecondsPerLand = 0.25f;
constexpr float kLongestSweep = 2;
constexpr float kSickleFade = 0.5f;
constexpr int kStepsButtonLevel = IdleFarmItem::openLevel + 6;
constexpr int kMaxText = 27;

/// A rise swells the control first and shows the number afterwards.
template <class Control>
void PunchThenRefresh(Control& control, const Label& shown, int count) {
  // The label's own text tells which count was last shown; text that is no number counts as 0. A
  // fall or an equal count is refreshed at once.
  if (ParseNumber<int>(shown.Text()).value_or(0) >= count) return control.RefreshContent();
  Node& node = control.GetNode();
  // A punch that began in the middle of another would leave the control swollen.
  if (tween::IsRunning(node)) return;
  const float scale = node.LocalScale().x;
  // On a rise from 3 to 5, a control of scale 1 grows to 1.2 and back over 0.4 s, and then shows
  // 5. RefreshContent reads the model only at that point, so a further rise during the punch is
  // picked up too, although its own call returned early.
  Sequence(node)
      .Append(tween::Scale(node, scale * 1.2f, 0.2f))
      .Append(tween::Scale(node, scale, 0.2f))
      .Then(control, [&control] { control.RefreshContent(); });
}

}  // namespace

TORVANE_COMPONENT(SickleItem);
TORVANE_COMPONENT(ShovelItem);
TORVANE_COMPONENT(PickItem);
TORVANE_COMPONENT(UpgradeTimes);

void SickleItem::Bind(Binder& bind) {
  bind.Field("textCount", textCount).Field("harvetPath", harvetPath);
  bind.Handler("OnButtonTaped", &SickleItem::OnButtonTaped);
}

void SickleItem::OnEnable() {
  RefreshContent();
  SickleItemModel::Instance().actionChanged.Listen(this, &SickleItem::CountChanged);
  // Collecting at a land signals here too, and sets off the same sweep as a tap on the button.
  FarmLand::actionCollectTaped->Listen(this, &SickleItem::OnButtonTaped);
}

void SickleItem::OnDisable() {
  SickleItemModel::Instance().actionChanged.Forget(this);
  FarmLand::actionCollectTaped->Forget(this);
}

void SickleItem::RefreshContent() {
  const int count = SickleItemModel::Instance().Count();
  textCount->SetText(count);
  // A badge that reads 0 would say that the sickle cannot be used.
  textCount->GetNode().Parent()->SetActive(count > 0);
  if (auto* animator = GetNode().GetBelow<Animator>()) animator->SetEnabled(count > 0);
}

void SickleItem::CountChanged() {
  PunchThenRefresh(*this, *textCount, SickleItemModel::Instance().Count());
}

void SickleItem::OnButtonTaped() {
  PlayEffect("button_taped");
  if (!FarmGuide::FinishUseSickle()) FarmGuide::Instance().SetFinishUseSickle(true);

  Node& sickle = Instantiate("Sickle", GetNode());
  // The sickle is created at the button and keeps its world place when it moves under harvetPath.
  // It so starts from the button, while its path can use the local positions of harvetPath's
  // children.
  sickle.SetParent(*harvetPath, Keep::World);
  // The unlock count is taken as one more than the lands to sweep: 5 gives 4, while 0 and 1 both
  // give none. The upper clamp holds the loop to kLandCount, so harvetPath needs that many stops
  // as its first children, in sweeping order.
  const int lands = std::clamp(FarmLandModel::Instance().UnlockCount(), 1, kLandCount + 1) - 1;
  std::vector<Vec3> path;
  for (int land = 0; land < lands; ++land) path.push_back(harvetPath->Child(land).LocalPosition());
  // Four lands take 1 s, and from eight on the sweep stays at 2 s. With no lands it takes 0 s, so
  // the sickle fades where it is without a delay.
  const float seconds = std::min(kSweepSecondsPerLand * static_cast<float>(lands), kLongestSweep);
  if (!path.empty()) tween::PathLocal(sickle, std::move(path), seconds);
  tween::Fade(sickle.GetBelow<Image>(), 0, kSickleFade).Delay(seconds).ThenDestroy(sickle);
  RefreshContent();
}

void ShovelItem::Bind(Binder& bind) {
  bind.Field("imageCheck", imageCheck).Handler("OnButtonTaped", &ShovelItem::OnButtonTaped);
}

void ShovelItem::OnEnable() {
  RefreshContent();
  ShovelItemModel::Instance().actionCheckChanged.Listen(this, &ShovelItem::RefreshContent);
}

void ShovelItem::OnDisable() {
  ShovelItemModel::Instance().actionCheckChanged.Forget(this);
}

void ShovelItem::RefreshContent() {
  imageCheck->SetActive(ShovelItemModel::Instance().IsChecked());
}

void ShovelItem::OnButtonTaped() {
  auto& shovel = ShovelItemModel::Instance();
  shovel.SetChecked(!shovel.IsChecked());
  PlayEffect("button_taped");
  // Tested after the toggle, so switching the shovel on closes the tutorial step and switching it
  // off does not.
  if (shovel.IsChecked() && !FarmGuide::FinishUseShovel()) FarmGuide::Instance().SetFinishUseShovel(true);
}

void PickItem::Bind(Binder& bind) {
  bind.Field("textCount", textCount);
}

void PickItem::OnEnable() {
  PickItemModel::Instance().actionChanged.Listen(this, &PickItem::CountChanged);
  RefreshContent();
}

void PickItem::OnDisable() {
  PickItemModel::Instance().actionChanged.Forget(this);
}

void PickItem::RefreshContent() {
  textCount->SetText(PickItemModel::Instance().Count());
}

void PickItem::CountChanged() {
  PunchThenRefresh(*this, *textCount, PickItemModel::Instance().Count());
}

void UpgradeTimes::Bind(Binder& bind) {
  bind.Field("textSteps", textSteps).Handler("OnButtonTaped", &UpgradeTimes::OnButtonTaped);
}

void UpgradeTimes::OnStart() {
  UpgradeTimesModel::Instance().actionStepsChanged.Listen(this, &UpgradeTimes::RefreshContent);
  ShovelItemModel::Instance().actionCheckChanged.Listen(this, &UpgradeTimes::RefreshContent);
  // The text for UpgradeMax comes from the language table, so the label must be set again when the
  // language changes.
  MultiLanguage::languageChangeAction->Listen(this, &UpgradeTimes::RefreshContent);
  RefreshContent();
}

void UpgradeTimes::RefreshContent() {
  SetActive(LevelDataManager::Instance().OpenLevelsCount() >= kStepsButtonLevel &&
            ShovelItemModel::Instance().IsChecked());
  const UpgradeSteps steps = UpgradeTimesModel::Instance().Steps();
  if (steps == UpgradeSteps::UpgradeMax) {
    textSteps->SetText(LangIF::GetLanguageStringById(kMaxText));
  } else {
    textSteps->SetText(steps == UpgradeSteps::Upgrade10 ? "10x" : "1x");
  }
}

void UpgradeTimes::OnButtonTaped() {
  PlayEffect("button_taped");
  UpgradeTimesModel::Instance().ChangeSteps();
}

}  // namespace torvane
