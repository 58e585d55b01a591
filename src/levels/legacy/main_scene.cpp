/*
 * Wires the title screen's two buttons: one goes on to the level scene, the other opens the
 * MoreGame panel if its games are loaded and otherwise turns to the platform side.
 */
#include "levels/legacy/main_scene.h"

#include "engine/scene/binder.h"
#include "frame/scene_mngr.h"
#include "frame/shortcuts.h"
#include "platform/promotion/ad_manager.h"
#include "platform/system_porting.h"

namespace torvane {

TORVANE_COMPONENT(MainScene);

void MainScene::Bind(Binder& bind) {
  bind.Handler("PlayGame", &MainScene::PlayGame).Handler("MoreGame", &MainScene::MoreGame);
}

void MainScene::PlayGame() {
  PlayClick();
  SceneMngr::Instance().GotoSceneLevel();
}

void MainScene::MoreGame() {
  PlayClick();
  *AdManager::isMoreGamesLoaded ? EnterPanel(PanelType::MoreGame) : SystemPorting::OpenMore();
  // Raised on either path.
  SystemPorting::onOpenMore->Raise();
}

}  // namespace torvane
