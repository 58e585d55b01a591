/*
 * Swaps the home screen for one of two older screens. LoadScene1 starts a routine that first
 * leaves the card table if it is showing, then hides the home screen, clears panels and puts the
 * chosen screen in its place. Each older screen is built on first use and kept for later calls.
 */
#include "frame/legacy/scene_manager.h"

#include "engine/layout/layout.h"
#include "engine/scene/binder.h"
#include "frame/panels/panel_manager.h"
#include "frame/panels/ui_manager.h"
#include "frame/scene_mngr.h"
#include "levels/legacy/ui_map.h"
#include "levels/level_data_manager.h"

namespace torvane {

TORVANE_COMPONENT(SceneManager);

void SceneManager::Bind(Binder& bind) {
  bind.Field("levelGo", levelGo).Field("playGo", playGo);
}

void SceneManager::OnStart() {
  if (levelGo.front()->ActiveSelf()) nowScene = SceneType::Level;
  // Checked last, so Play wins if both are active; with neither, nowScene keeps its default.
  if (playGo.front()->ActiveSelf()) nowScene = SceneType::Play;
}

void SceneManager::LoadScene1(SceneType toScene) {
  if (toScene == SceneType::Main || toScene == SceneType::Level) StartRoutine(OnLoadScene(toScene));
}

Routine SceneManager::OnLoadScene(SceneType toScene) {
  if (playGo.front()->ActiveSelf()) {
    // The way off the table leads through the home screen, which would move on to the highest level.
    const int level = LevelDataManager::Instance().CurrentLevel();
    SceneMngr::Instance().GotoSceneLevel();
    // The level may be put back only after the switch is done, as the switch itself would change
    // it.
    co_await Until([this] { return !playGo.front()->ActiveSelf(); });
    LevelDataManager::Instance().SetCurrentLevel(level);
  }
  Node& home = *levelGo.front();
  home.SetActive(false);
  HideOlderScreens();
  PanelManager::Instance().OnLoadScene();
  UIManager::Instance().CleanUp();

  const bool toMap = toScene == SceneType::Level;
  // A reference to the member, so that a screen built below is found again next time.
  Ref<Node>& screen = toMap ? pathMap : olderTitle;
  if (!screen) screen = InstantiateInactive(toMap ? "UIMap" : "MainScene", *home.Parent());
  screen->SetSiblingIndex(home.SiblingIndex());
  screen->SetActive(true);
  if (toMap) screen->Need<UIMap>().Init();
}

void SceneManager::HideOlderScreens() {
  for (const auto& screen : {olderTitle, pathMap}) {
    if (screen) screen->SetActive(false);
  }
}

}  // namespace torvane
