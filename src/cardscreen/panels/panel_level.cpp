/*
 * Prepares the coming level: the player picks or buys boosters in three slots, then starts it with
 * Play or asks for a video first. Picks live in the static isUseLevelTool and only mark a slot;
 * the stock is reduced in Play. OnEnter drops picks that have no stock left, redraws the slots and
 * restarts the button animation. Play then shuts itself off until the next entry, closes the panel
 * and hands the loading and the scene change to PanelManager.
 */
#include "cardscreen/panels/panel_level.h"

#include <fmt/core.h>

#include "cardscreen/panels/level_title.h"
#include "economy/lives/lives_model.h"
#include "economy/tools/panel_tool_info.h"
#include "economy/tools/panel_tool_unlock.h"
#include "engine/animation/tween.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "frame/decorations/squash.h"
#include "frame/panels/panel_manager.h"
#include "frame/scene_mngr.h"
#include "frame/shortcuts.h"
#include "frame/state/data_manager.h"
#include "levels/level_data_manager.h"
#include "platform/system_notify.h"
#include "platform/system_porting.h"
#include "platform/video/rewarded_video.h"

namespace torvane {
namespace {

// Indexed by slot, not by BoosterType; the third slot costs 90.
constexpr std::array toolPrice = {60, 50, 90};
constexpr int kFirstVideoLevel = 20;
constexpr float kUnlockDelay = 0.5f;
constexpr float kSquashWait = 1.5f;
constexpr float kFirstButtonLag = 0.4f;
constexpr float kSquashRest = 3;
constexpr Color kLockedTint{0.7f, 0.7f, 0.7f, 1};

// Relies on the three boosters following one another in BoosterType, beginning with AllFaceUp.
int ToolOf(int slot) {
  return Index(BoosterType::AllFaceUp) + slot;
}

// Returns a reference into the shared array, so callers can assign through it; a slot outside 0 to
// 2 throws.
bool& IsPicked(int slot) {
  return PanelLevel::isUseLevelTool->at(slot);
}

// Never ends by itself; it runs until its routine is stopped. A squash comes every 4.5 seconds,
// the first after 1.5, or after 1.9 for the delayed button, which keeps it out of step with the
// others.
Routine ButtonAni(Ref<Node> go, bool isDelay) {
  if (isDelay) co_await Seconds(kFirstButtonLag);
  while (true) {
    co_await Seconds(kSquashWait);
    Squash(*go);
    co_await Seconds(kSquashRest);
  }
}

Routine GotoGameOnceClosed() {
  // The home screen's own Play button lies under the finger. From the switch on, the fade catches taps.
  SceneMngr::Instance().DisableEventSystem();
  co_await Seconds(0.4f);
  // Must follow the wait on every path, or input would stay switched off in the next scene.
  SceneMngr::Instance().EnableEventSystem();
  SceneMngr::Instance().GotoSceneGame();
}

}  // namespace

TORVANE_COMPONENT(PanelLevel);

void PanelLevel::OpenForCurrentLevel() {
  constexpr int kFirstLevelShownAsHard = 9;
  const LevelDataManager& levels = LevelDataManager::Instance();
  // With fewer than nine open levels the level is not looked up and isHard keeps its value.
  if (levels.OpenLevelsCount() >= kFirstLevelShownAsHard) isHard = IsHardLevel(levels.CurrentLevel());
  EnterPanel(PanelType::UIPlayGoal);
}

void PanelLevel::Bind(Binder& bind) {
  PanelBase::Bind(bind);
  bind.Field("levelText", levelText).Field("toolImage", toolImage).Field("toolLock", toolLock);
  bind.Field("toolLevelText", toolLevelText).Field("mark", mark).Field("count", count);
  bind.Field("countText", countText).Field("toolAdd", toolAdd).Field("toolPriceText", toolPriceText);
  bind.Field("button", button)
      .Field("objNormalButton", objNormalButton)
      .Field("objDoubleButtons", objDoubleButtons);
  bind.Handler("UseTool", &PanelLevel::UseTool).Handler("ShowToolTip", &PanelLevel::ShowToolTip);
  bind.Handler("Play", &PanelLevel::Play).Handler("OnButtonVideoTaped", &PanelLevel::OnButtonVideoTaped);
}

void PanelLevel::GetData() {
  // Both events redraw all slots, so a purchase or an unlock made in a panel above shows here at
  // once.
  DataManager::OnToolChange->Listen(this, &PanelLevel::ShowAllTool);
  DataManager::actionToolUnlock->Listen(this, &PanelLevel::ShowAllTool);
  PanelBase::GetData();
}

void PanelLevel::OnEnter() {
  PanelBase::OnEnter();
  for (int slot = 0; slot < kSlotCount; ++slot) {
    // Play takes one from the stock for each pick, so a pick without stock would drive the count
    // below zero.
    if (DataManager::GetToolCount(ToolOf(slot)) < 1) IsPicked(slot) = false;
  }
  ShowLevel();
  ShowAllTool();

  // Ends the endless loops of an earlier entry; otherwise each button would gain another one every
  // time.
  StopAllRoutines();
  for (const auto& go : button) {
    tween::Kill(go);
    // A squash cut off midway leaves the button distorted, so the scale is put back before the new
    // loop starts.
    go->SetLocalScale(Vec3{1});
    StartRoutine(ButtonAni(go, go == button.front()));
  }
  pendingUnlock.Cancel();
  pendingUnlock = After(kUnlockDelay, [this] { UnLockTool(); });
  canPlay = true;

  const bool offersVideo =
      *SystemNotify::isVideoReady && LevelDataManager::Instance().CurrentLevel() >= kFirstVideoLevel;
  objNormalButton->SetActive(!offersVideo);
  objDoubleButtons->SetActive(offersVideo);
  // The two extra cards belong to one entry and have to be earned again on the next.
  shouldAdd2Cards = false;
}

void PanelLevel::OnExit() {
  // After a quick Play the announcement would open over the deal. It comes with the next entry instead.
  pendingUnlock.Cancel();
  PanelBase::OnExit();
}

void PanelLevel::ShowLevel() {
  ShowLevelTitle(*levelText);
}

void PanelLevel::ShowTool(int toolIndex) {
  const int tool = ToolOf(toolIndex);
  const bool locked = DataManager::IsToolLocked(tool);
  const int stock = DataManager::GetToolCount(tool);
  const bool picked = IsPicked(toolIndex);

  toolImage[toolIndex]->SetColor(locked ? kLockedTint : kWhite);
  toolLock[toolIndex]->SetActive(locked);
  toolLevelText[toolIndex]->SetText(LevelTitle(DataManager::toolUnlockLevel[tool]));

  const Ref<Node> tick = mark[toolIndex];
  // Reads the tick before the next line switches it on, so the stamp plays only for a new pick and
  // not on every redraw.
  if (!locked && picked && !tick->ActiveSelf()) Stamp(*tick, Ease::InQuad);
  tick->SetActive(!locked && picked && stock > 0);

  // An unlocked slot shows one of three things: with stock 2 the count, or the tick once picked,
  // and with stock 0 the plus sign.
  count[toolIndex]->SetActive(!locked && stock > 0 && !picked);
  countText[toolIndex]->SetText(stock);
  toolAdd[toolIndex]->SetActive(!locked && stock == 0);
  toolPriceText[toolIndex]->SetText(std::to_string(toolPrice[toolIndex]));
}

void PanelLevel::ShowAllTool() {
  for (int slot = 0; slot < kSlotCount; ++slot) ShowTool(slot);
}

void PanelLevel::UseTool(int toolIndex) {
  const int tool = ToolOf(toolIndex);
  if (DataManager::IsToolLocked(tool)) return;
  PlayClick();
  PlayEffect("item_select");

  const bool buys = DataManager::GetToolCount(tool) < 1;
  if (buys) {
    // Without enough coins the call ends before the stock or the pick has changed.
    if (!SpendCoinsOrOpenShop(toolPrice.at(toolIndex))) return;
    DataManager::ChangeToolCount(tool, 1);
  }
  // A bought booster goes into stock and is picked in the same tap. A second tap only removes the
  // pick, and the booster stays in stock.
  IsPicked(toolIndex) = !IsPicked(toolIndex);
  ShowTool(toolIndex);

  const std::string item = fmt::format("tool{}", tool + 1);
  if (buys) {
    SystemPorting::SendStatisticsToAndroid(fmt::format("BuyTool{}_1", tool + 1));
    SystemPorting::OnExchange(item, 1);
  }
  SystemPorting::OnUse(item, 1);
}

void PanelLevel::ShowToolTip(int index) {
  PlayClick();
  PanelToolInfo::toolIndex = index;
  EnterPanel(PanelType::ToolInfo);
}

void PanelLevel::Play() {
  if (!canPlay) return;
  PlayClick();
  // Comes before canPlay is cleared, so Play still works after a visit to the lives shop.
  if (!LivesModel::Instance().CanPlay()) {
    EnterPanel(PanelType::LivesShop);
    return;
  }
  // A second tap while the panel closes would otherwise spend the boosters twice.
  canPlay = false;

  for (int slot = 0; slot < kSlotCount; ++slot) {
    if (IsPicked(slot)) DataManager::ChangeToolCount(ToolOf(slot), -1);
  }
  Close();

  // On the manager, since this panel's own routines end as it fades.
  PanelManager& manager = PanelManager::Instance();
  manager.StartRoutine(GotoGameOnceClosed());
  if (DataManager::GetTaskType() == TaskType::PlayCount) DataManager::ChangetTaskCount(1);
  // Loading begins while the other routine still waits for the panel to close. The map number is
  // one above the level in the title: 12 loads 13.
  manager.StartRoutine(DataManager::LoadMap(LevelDataManager::Instance().CurrentLevel() + 1));
}

void PanelLevel::OnButtonVideoTaped() {
  PlayClick();
  if (LivesModel::Instance().CurrentLives() <= 0) {
    EnterPanel(PanelType::LivesShop);
    return;
  }
  RequestVideo(kVideoAddTwoCards, "play_double");
}

// Announces only the first slot that is due and still locked; another one waits for the next
// entry.
void PanelLevel::UnLockTool() {
  for (int slot = 0; slot < kSlotCount; ++slot) {
    const int tool = ToolOf(slot);
    if (DataManager::IsToolLocked(tool) &&
        LevelDataManager::Instance().CurrentLevel() >= DataManager::toolUnlockLevel[tool]) {
      PanelToolUnLock::toolIndex = tool;
      PanelToolUnLock::showTip = false;
      EnterPanel(PanelType::ToolUnLock);
      return;
    }
  }
}

}  // namespace torvane
