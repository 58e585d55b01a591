/*
 * Passes the card table's changes on to the HUD parts, which do their own drawing. Initialize
 * fills the parts from the level's data in GameManager, the Show and Change methods update them
 * during play, and ResetData empties them. A change of score is the one call that fans out, to the
 * counter, the target mark, the star bar and LevelDataManager.
 */
#include "cardscreen/game_ui_manager.h"

#include "cardscreen/hud/ui_card_bonus.h"
#include "cardscreen/hud/ui_card_target.h"
#include "cardscreen/hud/ui_combo.h"
#include "cardscreen/hud/ui_counters.h"
#include "cardscreen/hud/ui_save_area.h"
#include "cardscreen/hud/ui_star_slider.h"
#include "cardscreen/hud/ui_tool_in_play.h"
#include "cardscreen/hud/ui_undo_button.h"
#include "cardtable/game_manager.h"
#include "engine/scene/binder.h"
#include "engine/ui/canvas.h"
#include "farm/idle_farm_model.h"
#include "frame/scene_mngr.h"
#include "levels/level_data_manager.h"
#include "platform/promotion/bottom_ads.h"

namespace torvane {

TORVANE_COMPONENT(GameUIManager);

void GameUIManager::Bind(Binder& bind) {
  bind.Field("cardTarget", cardTarget).Field("scoreTarget", scoreTarget).Field("currentScore", currentScore);
  bind.Field("starSlider", starSlider)
      .Field("bossCardCount", bossCardCount)
      .Field("handCardCount", handCardCount);
  bind.Field("saveArea", saveArea).Field("toolInPlay", toolInPlay).Field("unDoButton", unDoButton);
  bind.Field("combo", combo).Field("seedCount", seedCount).Field("cardBonus", cardBonus);
  bind.Field("objIfItems", objIfItems).Field("rewardRow", rewardRow);
}

void GameUIManager::OnEnable() {
  // The bar may have no instance, and the HUD then comes up without it.
  if (BottomAds* bar = BottomAds::TryInstance()) bar->Show();
  const bool farmIsOpen = LevelDataManager::Instance().OpenLevelsCount() >= IdleFarmModel::OpenLevel;
  for (const auto& item : objIfItems) item->SetActive(farmIsOpen);
}

void GameUIManager::Initialize() {
  cardTarget->Initialize();
  // Reads the target here, so GameManager must have set it before Initialize runs. This call also
  // puts the level's current score back to 0.
  scoreTarget->Initialize(GameManager::Instance().targetScore);
  currentScore->Initialize();
  starSlider->Initialize();
  saveArea->Initialize();
  toolInPlay->Initialize();
  unDoButton->Initialize();
  seedCount->Initialize();
  cardBonus->Init();
}

// Leaves out the goal panel, which is redrawn by Initialize. The bonus meter loses only its shown
// value, as its saved fill is read again by the next Initialize.
void GameUIManager::ResetData() {
  scoreTarget->ResetData();
  currentScore->ResetData();
  starSlider->ResetData();
  bossCardCount->ResetData();
  handCardCount->ResetData();
  saveArea->ResetData();
  toolInPlay->ResetData();
  combo->ResetData();
  seedCount->ResetData();
  cardBonus->ResetData();
}

// Takes the whole score, not the points just won. A score that drops below the target therefore
// takes the mark away again, and the star bar runs back.
void GameUIManager::ChangeScore(int scoreValue) {
  currentScore->ChangeScore(scoreValue);
  scoreTarget->TargetComplete(scoreValue >= GameManager::Instance().targetScore);
  starSlider->ShowSlider(scoreValue);
  LevelDataManager::Instance().SetCurrentScore(scoreValue);
}

void GameUIManager::ShowTargetCount() {
  cardTarget->ShowCount();
}

void GameUIManager::ShowHandCardCount(int count) {
  handCardCount->ShowHandCount(count);
}

void GameUIManager::ShowBossCardCount(int count) {
  bossCardCount->ShowBossCount(count);
}

void GameUIManager::ChangeCardBonus(int value, Vec3 pos) {
  cardBonus->ChangeValue(value, pos);
}

void GameUIManager::ShowCurrentCombo(int value, bool canBonus) {
  combo->ShowCombo(value, canBonus);
}

void GameUIManager::CanTouchUI(bool can) {
  // Works on the event system shared through SceneMngr, so each call with false needs a later one
  // with true, or the buttons stay dead.
  SceneMngr::Instance().eventSystem->SetActive(can);
}

}  // namespace torvane
