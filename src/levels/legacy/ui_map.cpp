#include "levels/legacy/ui_map.h"

#include <algorithm>

#include "cardscreen/panels/panel_level.h"
#include "daily_rewards/legacy/daily_login_model.h"
#include "engine/animation/tween.h"
#include "engine/scene/binder.h"
#include "engine/ui/scroll_view.h"
#include "frame/scene_mngr.h"
#include "frame/shortcuts.h"
#include "frame/state/data_manager.h"
#include "frame/state/saved_keys.h"
#include "levels/legacy/level_box.h"
#include "levels/legacy/level_button.h"
#include "levels/legacy/map_slice.h"
#include "levels/level_data_manager.h"
#include "levels/task/task_list.h"
#include "platform/promotion/bottom_ads.h"
#include "platform/rate/item_rate_model.h"
#include "platform/rate/panel_rate.h"

namespace torvane {
namespace {

const SavedInt kPlayGameTimes("PalyGameTimes");

/// The height of one period of the path.
constexpr float totalHieght = 5758;
/// The content's y at the foot of the path and at its end.
constexpr float kStartPosY = 99990;
constexpr float endPosY = 40670.16f;
/// An outer slice changes ends when the view is within its height, divided by this, of the period's edge.
constexpr float kLeapDivisor = 1.5f;
/// Where the avatar comes to rest, from the bottom of the screen.
constexpr float kAvatarHeight = 500;
constexpr float kAdvanceDelay = 1;
constexpr int kChickenLevel = 10;
constexpr int kChickenText = 40;

bool IsTaskDone() {
  const TaskList tasks = TaskList::Load();
  const TimedTask* task = tasks.Find(DataManager::GetTaskIndex());
  return task && DataManager::GetTaskCount() >= task->count;
}

void OpenPanelBeforeNextLevel() {
  LevelDataManager& levels = LevelDataManager::Instance();
  ItemRateModel& rating = ItemRateModel::Instance();
  const int openLevels = levels.OpenLevelsCount();
  if (openLevels >= kChickenLevel && saved::kFarmAnnounced.Get() == 0) {
    ShowReward(UISuccessfullType::Chicken, 1, MainText(kChickenText));
    saved::kFarmAnnounced.SetFlag();
    levels.actionOpenLevelChanged.Raise();
  } else if (rating.ShouldRateUIPopUp(openLevels)) {
    rating.SetRateUIHasPopUp(openLevels);
    EnterPanel(PanelType::UIRateUS);
    PanelRate::shoudPopUpPlay = true;
  } else {
    PanelLevel::OpenForCurrentLevel();
  }
}

}  // namespace

TORVANE_COMPONENT(UIMap);

void UIMap::Bind(Binder& bind) {
  bind.Field("avatar", avatar).Field("avatarLight", avatarLight);
  bind.Field("scrollView", scrollView).Field("scrollRect", scrollRect);
  bind.Field("mapSlice", mapSlice).Field("levelBox", levelBox).Field("objWelcome", objWelcome);
  bind.Field("unlockEffet", unlockEffet).Field("taskTipMask", taskTipMask);
}

void UIMap::OnWake() {
  MonoSingleton::OnWake();
  scrollOriginalPosY = scrollRect->AnchoredPosition().y;
  scrollView->scrolled.Listen(this, &UIMap::SetMapSlicePos);
  kPlayGameTimes.Add(1);
  if (kPlayGameTimes.Get() == 1) objWelcome->SetActive(true);
}

void UIMap::OnEnable() {
  After(0.1f, [] { BottomAds::Instance().Init(); });
}

void UIMap::OnDisable() {
  if (std::exchange(holdsInput, false)) SceneMngr::Instance().EnableEventSystem();
}

void UIMap::Init() {
  scrollView->SetEnabled(true);
  scrollView->StopMovement();
  GetOpenedMaxLevel();
  if (mapSliceOriginalPosY.empty()) {
    for (const auto& slice : mapSlice) mapSliceOriginalPosY.push_back(slice->GetNode().AnchoredPosition().y);
  }
  MoveMapToLevel();
}

void UIMap::GetOpenedMaxLevel() {
  const LevelDataManager& levels = LevelDataManager::Instance();
  // Passing the last level opens one more than there are.
  openedMaxLevel =
      std::clamp(*isNext || *isRetry ? levels.CurrentLevel() : levels.OpenLevelsCount(), 1, kLevelCount);
}

void UIMap::SetMapSlicePos() {
  if (mapSliceOriginalPosY.empty()) return;
  const float y = std::clamp(scrollRect->AnchoredPosition().y, endPosY, kStartPosY);
  scrollRect->SetAnchoredPosition({0, y});

  const float climbed = scrollOriginalPosY - y;
  const int period = static_cast<int>(climbed / totalHieght);
  const float within = climbed - period * totalHieght;
  std::vector<int> offsets(mapSlice.size(), period);
  // A screen taller than the leap allows for would see past the last slice's top before the first slice comes
  // up, so it also comes up once the view's top reaches that far.
  const Node& last = mapSlice.back()->GetNode();
  const float lastTop = scrollOriginalPosY + mapSliceOriginalPosY.back() + last.Size().y;
  const float viewHeight = scrollView->GetNode().Size().y;
  if (within > totalHieght - last.Size().y / kLeapDivisor || within + viewHeight > lastTop) ++offsets.front();
  if (within < mapSlice.front()->GetNode().Size().y / kLeapDivisor) --offsets.back();

  for (size_t i = 0; i < mapSlice.size(); ++i) {
    mapSlice[i]->GetNode().SetAnchoredPosition({0, mapSliceOriginalPosY[i] + offsets[i] * totalHieght});
    mapSlice[i]->SetMapSlice(offsets[i]);
  }
}

void UIMap::ScrollTo(float y) {
  scrollRect->SetAnchoredPosition({0, y});
  SetMapSlicePos();
}

void UIMap::FindTargetButtons() {
  targetLevelButton1 = targetLevelButton2 = {};
  for (int period = 0; !targetLevelButton1; ++period) {
    const float before = scrollRect->AnchoredPosition().y;
    ScrollTo(scrollOriginalPosY - period * totalHieght);
    if (period > 0 && scrollRect->AnchoredPosition().y == before) return;
    for (const auto& slice : mapSlice) {
      for (const auto& button : slice->levelButton) {
        if (button->levelIndex == openedMaxLevel) targetLevelButton1 = button;
        if (button->levelIndex == openedMaxLevel - 1) targetLevelButton2 = button;
      }
    }
  }
}

void UIMap::MoveMapToLevel() {
  FindTargetButtons();
  ShowPanel();

  const bool unlocks = std::exchange(*isUnlockLevel, false);
  if (targetLevelButton1) {
    avatarLight->SetActive(!unlocks);
    avatar->SetWorldPosition(targetLevelButton1->GetNode().WorldPosition());
    ScrollTo(kAvatarHeight - avatar->AnchoredPosition().y);
    // Only now does the slice of the level before lie next to the target's.
    if (unlocks && targetLevelButton2)
      avatar->SetWorldPosition(targetLevelButton2->GetNode().WorldPosition());
    if (unlocks) StartRoutine(UnlockLevel());
  }

  if (std::exchange(*isNext, false)) {
    StartRoutine(Advance(kAdvanceDelay));
    return;
  }
  if (std::exchange(*isRetry, false) && !taskTipMask->ActiveSelf()) PanelLevel::OpenForCurrentLevel();
  SceneMngr::Instance().EnableEventSystem();
}

void UIMap::ShowPanel() {
  if (IsTaskDone()) {
    // The task's reward comes first, so the map opens nothing.
  } else if (OpenBox()) {
    EnterPanel(PanelType::BoxBonus);
  } else if (DataManager::ShowPiggyBankPanel()) {
    EnterPanel(PanelType::PiggyBank);
  } else if (DailyLoginModel::Instance().GetNextBonusTime() == 0) {
    EnterPanel(PanelType::UIDailyLogin);
  } else {
    return;
  }
  isNext = false;
  isRetry = false;
}

bool UIMap::OpenBox() {
  bool reached = false;
  for (const auto& box : levelBox) reached |= box->ShowState();
  // A box that was current a moment ago may have been passed over by a later one.
  for (const auto& box : levelBox) box->ShowBox();
  return reached;
}

bool UIMap::CollectStar() const {
  const int level = openedMaxLevel - 1;
  for (int star = 0; star < DataManager::GetStageStars(level); ++star) {
    if (!DataManager::GetStarCollectState(level, star)) return true;
  }
  return false;
}

Routine UIMap::Advance(float delay) {
  holdsInput = true;
  SceneMngr::Instance().DisableEventSystem();
  co_await Seconds(delay);
  LevelDataManager::Instance().SetCurrentLevel(openedMaxLevel);
  if (!taskTipMask->ActiveSelf()) OpenPanelBeforeNextLevel();
  holdsInput = false;
  SceneMngr::Instance().EnableEventSystem();
}

Routine UIMap::UnlockLevel() {
  const int level = openedMaxLevel;
  const Ref<LevelButton> button = targetLevelButton1;
  const Ref<Node> node = button->GetNode();
  // Within the content, so that the hop holds its aim if the player scrolls meanwhile.
  const Vec3 landing = scrollRect->ToLocal(node->WorldPosition());
  const Vec3 apex = scrollRect->ToLocal(node->WorldPosition() + Vec3(0, 1, 0));

  DataManager::SetStageStatus(level, true);
  button->ShowButtonState(false);
  tween::MoveLocal(avatar, apex, 0.65f);
  co_await Seconds(0.65f);
  tween::MoveLocal(avatar, landing, 0.35f).Eased(Ease::InQuad);
  co_await Seconds(0.2f);

  // Unlocking makes a level the highest open one, which must not cost the player those beyond it.
  LevelDataManager& levels = LevelDataManager::Instance();
  const int openLevels = levels.OpenLevelsCount();
  DataManager::SetStageStatus(level, false);
  if (openLevels > level) levels.SetOpenLevelsCount(openLevels);
  PlaySound(SoundName::UnlockLevel);
  const Ref<Node> effect = InstantiateInactive(unlockEffet, *node->Parent());
  effect->SetLocalPosition(node->LocalPosition() + Vec3(-5, 90, 0));
  effect->Destroy(1.1f);
  co_await Seconds(0.1f);

  effect->SetActive(true);
  tween::Scale(node, 0, 0.2f);
  tween::Scale(node, 1, 0.2f).Delay(0.2f);
  co_await Seconds(0.2f);
  button->ShowButtonState(true);
  co_await Seconds(0.5f);
  avatarLight->SetActive(true);
}

}  // namespace torvane
