/*
 * Decides which farm controls are visible as levels, seeds and the shovel's state change, and fits
 * a picture to the screen. Controls that hide their own node listen from OnWake or OnStart and do
 * not stop on disable, so a later signal can bring them back. IFBottoms switches other nodes than
 * its own, and listens just while enabled.
 */
#include "farm/controls/tab_widgets.h"

#include "engine/scene/binder.h"
#include "engine/ui/canvas.h"
#include "engine/ui/draw_order.h"
#include "engine/ui/label.h"
#include "farm/controls/farm_guide.h"
#include "farm/controls/tool_models.h"
#include "frame/mascot/guide_hands.h"
#include "frame/shortcuts.h"
#include "frame/state/saved_int.h"
#include "levels/level_data_manager.h"

namespace torvane {
namespace {

const SavedInt kEntryTapped("idle_farm_icon_tips");
/// Only older saves have it.
const SavedInt kSaveVersion("version");

constexpr float kSeedsForShovel = 30;
constexpr Vec2 kReferenceScreen{720, 1280};

int ReachedLevels() {
  return LevelDataManager::Instance().OpenLevelsCount();
}

}  // namespace

TORVANE_COMPONENT(IdleFarmItem);
TORVANE_COMPONENT(IFBottoms);
TORVANE_COMPONENT(SetGrassScale);
TORVANE_COMPONENT(PlayCurrentItem);
TORVANE_COMPONENT(Unclipped);

bool IdleFarmItem::HasShowTips() {
  return kEntryTapped.IsSet();
}

void IdleFarmItem::SetHasShowTips(bool value) {
  kEntryTapped.SetFlag(value);
}

void IdleFarmItem::Bind(Binder& bind) {
  bind.Field("objTips", objTips).Field("objFinger", objFinger).Field("objSeeds", objSeeds);
  bind.Handler("OnButtonOpenFarmTaped", &IdleFarmItem::OnButtonOpenFarmTaped);
}

void IdleFarmItem::OnWake() {
  LevelDataManager::Instance().actionOpenLevelChanged.Listen(this, &IdleFarmItem::RefreshContent);
}

void IdleFarmItem::RefreshContent() {
  const bool shown = kSaveVersion.Get() <= 2 || ReachedLevels() >= openLevel;
  SetActive(shown);
  objSeeds->SetActive(shown);
  // One guide hand at a time on the home screen: the star chest's may be pointing already.
  auto& finger = objFinger->Need<OnlyOneGuide>();
  HasShowTips() ? finger.Hide() : finger.Show();
  objTips->SetActive(ShovelItemModel::Instance().Count() > 0);
}

void IdleFarmItem::OnButtonOpenFarmTaped() {
  PlayEffect("button_taped");
  // Hidden only for now: the next RefreshContent shows the tip again if the shovel count is above
  // 0, while the flag set below keeps the finger hidden.
  objTips->SetActive(false);
  objFinger->Need<OnlyOneGuide>().Hide();
  SetHasShowTips(true);
}

void IFBottoms::Bind(Binder& bind) {
  bind.Field("objUpgrade", objUpgrade).Field("objStore", objStore);
}

void IFBottoms::OnEnable() {
  objStore->SetActive(false);
  objUpgrade->SetActive(false);
  IdleFarmModel::Instance().cashChangeAction.Listen(this, &IFBottoms::RefreshContent);
  // Both buttons stay hidden until this routine refreshes them 0.1 s later, or a cash change does
  // so first.
  StartRoutine(RefreshSoon());
}

void IFBottoms::OnDisable() {
  IdleFarmModel::Instance().cashChangeAction.Forget(this);
}

Routine IFBottoms::RefreshSoon() {
  co_await Seconds(0.1f);
  RefreshContent();
}

void IFBottoms::RefreshContent() {
  objStore->SetActive(ReachedLevels() >= IdleFarmItem::kBoosterShopLevel);
  const bool known = FarmGuide::FinishUseShovel();
  // Strictly more than 30 seeds are needed: 30 do not show the shovel, 31 do. Once the shovel has
  // been used it stays visible, even after the seeds are spent.
  const bool earned = IdleFarmModel::Instance().GetCurrentCash() > BigNum(kSeedsForShovel);
  objUpgrade->SetActive(known || earned);
  // The land step must be finished first. As this method runs on each cash change, the shovel step
  // can be presented again until the shovel is used.
  if (earned && !known && FarmGuide::FinishFirstOpen()) FarmGuide::Instance().ShowUseShove();
}

void SetGrassScale::OnStart() {
  After(0.05f, [this] { ShowScale(); });
}

void SetGrassScale::ShowScale() {
  // Only the first call reads the node's scale, as later ones would find it already stretched.
  // With a layout scale of 2, a 1080 x 1920 screen gives 3, and a change to 720 x 1280 gives 2
  // again; starting from the stretched scale it would stay at 3.
  if (!stretchedOver) laidOutScale = Vec2(GetNode().LocalScale());
  stretchedOver = ScreenSize();
  GetNode().SetLocalScale(Vec3(laidOutScale * *stretchedOver / kReferenceScreen, 1));
}

void SetGrassScale::OnLayout() {
  // Does nothing before the delayed first stretch, which has to read the layout's scale.
  if (stretchedOver && *stretchedOver != ScreenSize()) ShowScale();
}

Vec2 SetGrassScale::ScreenSize() const {
  return Ref(GetNode().GetAbove<Canvas>())->GetNode().Size();
}

void PlayCurrentItem::Bind(Binder& bind) {
  bind.Field("textLevelNumber", textLevelNumber);
  bind.Handler("OnButtonPlayTaped", &PlayCurrentItem::OnButtonPlayTaped);
}

void PlayCurrentItem::OnEnable() {
  textLevelNumber->SetText(ReachedLevels());
}

void PlayCurrentItem::OnStart() {
  ShovelItemModel::Instance().actionCheckChanged.Listen(this, &PlayCurrentItem::RefreshContent);
  LevelDataManager::Instance().actionOpenLevelChanged.Listen(this, &PlayCurrentItem::RefreshContent);
  RefreshContent();
}

void PlayCurrentItem::RefreshContent() {
  SetActive(!ShovelItemModel::Instance().IsChecked());
  textLevelNumber->SetText(ReachedLevels());
}

void PlayCurrentItem::OnButtonPlayTaped() {
  PlayEffect("button_taped");
  LevelDataManager::Instance().SetCurrentLevel(ReachedLevels());
}

void Unclipped::OnArrange(DrawScope& scope) {
  constexpr float kFar = 1e6f;
  // Replaces the scope's clip with a rectangle that reaches a million units each way, far past the
  // list's edges.
  scope.clip = {Vec2(-kFar), Vec2(kFar)};
  scope.belowClip = -1;
}

}  // namespace torvane
