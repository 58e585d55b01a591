/*
 * Gives the older end panels a common entrance and exit. SlideIn writes title and score before it
 * shows and moves the panel, and OnExit goes on to the level scene.
 */
#include "levels/legacy/level_end_panel.h"

#include "cardscreen/panels/level_title.h"
#include "cardtable/game_manager.h"
#include "engine/animation/tween.h"
#include "engine/scene/binder.h"
#include "engine/ui/label.h"
#include "frame/scene_mngr.h"
#include "frame/shortcuts.h"
#include "frame/state/data_manager.h"
#include "levels/level_data_manager.h"

namespace torvane {

void LevelEndPanel::Bind(Binder& bind) {
  PanelBase::Bind(bind);
  bind.Field("levelText", levelText).Field("scoreText", scoreText);
}

void LevelEndPanel::OnExit() {
  OnLoadScene();
  PlayClick();
  SceneMngr::Instance().GotoSceneLevel();
}

void LevelEndPanel::SlideIn() {
  ShowLevelTitle(*levelText);
  scoreText->SetText(GameManager::Instance().currentScore);
  // Ends a slide still under way, which would otherwise work against the new start position.
  tween::Complete(panel);
  SetActive(true);
  panel->SetAnchoredPosition({0, -1000});
  tween::MoveAnchored(panel, {0, 0}, 0.5f);
}

void LevelEndPanel::ReportEnd(void (*report)(int stage)) {
  // Tests and sets the flag in one step, so only the first call reports.
  if (std::exchange(*DataManager::isEndGame, true)) return;
  report(LevelDataManager::Instance().CurrentLevel());
}

void LevelEndPanel::AskForVideo(RewardedVideoKind kind) {
  RequestVideo(kind, std::to_string(kind));
}

}  // namespace torvane
