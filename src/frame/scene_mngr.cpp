/*
 * Switches between the home screen and the card table in three steps: Goto starts the fade to
 * black, SwapRoots changes the active root once the screen is black, and Arrive ends the switch
 * after the fade back. The optional destination is set all this while and marks the switch as
 * running, while currentScene keeps the old screen until Arrive. On the way home, UIManager's
 * panels and the table's data are cleared at the start, not at the swap.
 */
#include "frame/scene_mngr.h"

#include "cardtable/game_manager.h"
#include "engine/animation/tween.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "frame/legacy/scene_manager.h"
#include "frame/mascot/avatar.h"
#include "frame/panels/panel_base.h"
#include "frame/panels/panel_manager.h"
#include "frame/panels/ui_manager.h"
#include "frame/state/data_manager.h"

namespace torvane {
namespace {

constexpr float kFadeTime = 0.5f;

}  // namespace

TORVANE_COMPONENT(SceneMngr);

void SceneMngr::Bind(Binder& bind) {
  bind.Field("objLevel", objLevel).Field("objGame", objGame);
  bind.Field("eventSystem", eventSystem).Field("imageSceneChange", imageSceneChange);
  bind.Field("fontDefalut", fontDefalut).Field("fontChinese", fontChinese);
  bind.Handler("GotoSceneGame", &SceneMngr::GotoSceneGame)
      .Handler("GotoSceneLevel", &SceneMngr::GotoSceneLevel);
}

void SceneMngr::OnWake() {
  MonoSingleton::OnWake();
  DataManager::DataInitialize();
  EnableEventSystem();
  currentScene = CurrentScene::Level;
}

void SceneMngr::EnableEventSystem() {
  eventSystem->SetActive(true);
}

void SceneMngr::DisableEventSystem() {
  eventSystem->SetActive(false);
}

void SceneMngr::Goto(CurrentScene scene) {
  if (destination) {
    // Kept for Arrive to act on. Once set, a further request for the running destination does not
    // take it back.
    if (scene != destination) goesBack = true;
    return;
  }
  // A second level must never be dealt onto the first.
  if (scene == CurrentScene::Game && objGame->ActiveSelf()) return;
  // From here on IsSwitching holds, so PanelManager ignores the Back key until Arrive.
  destination = scene;
  imageSceneChange->SetActive(true);
  imageSceneChange->SetColor(kClear);
  tween::Tint(imageSceneChange, kBlack, kFadeTime).Then(this, [this] { SwapRoots(); });

  if (scene == CurrentScene::Game) {
    GameManager::Instance().actionTime = 0;
  } else {
    UIManager::Instance().CleanUp();
    if (Avatar* mascot = Avatar::TryInstance()) mascot->DoInit();
    GameManager::Instance().ResetData();
  }
}

void SceneMngr::SwapRoots() {
  tween::Tint(imageSceneChange, kClear, kFadeTime).Then(this, [this] { Arrive(); });
  SceneManager::Instance().HideOlderScreens();
  if (destination == CurrentScene::Game) {
    objLevel->SetActive(false);
    objGame->SetActive(true);
    // Opened again while the first one was on its way out, it would offer to start the level a second time.
    if (PanelBase* offer = PanelManager::Instance().GetPanel(PanelType::UIPlayGoal)) offer->Close();
    GameManager::Instance().Initialize();
  } else {
    objLevel->SetActive(true);
    objGame->SetActive(false);
  }
}

void SceneMngr::Arrive() {
  // Read now, because the next line empties destination.
  const bool atTable = destination == CurrentScene::Game;
  // Emptied before the Goto below, which would otherwise take this switch as still running and
  // return early.
  currentScene = *std::exchange(destination, std::nullopt);
  imageSceneChange->SetActive(false);
  if (Avatar* mascot = Avatar::TryInstance(); mascot && atTable) mascot->DoShowUp();
  if (std::exchange(goesBack, false)) Goto(atTable ? CurrentScene::Level : CurrentScene::Game);
}

}  // namespace torvane
