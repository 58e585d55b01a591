#include "cardtable/game_manager.h"

#include "engine/scene/binder.h"

namespace torvane {

TORVANE_COMPONENT(GameManager);

void GameManager::Bind(Binder&) {}

void GameManager::OnWake() {
  MonoSingleton::OnWake();
}

void GameManager::Initialize() {
  actionTime = 0;
}

void GameManager::ResetData() {
  StopAllRoutines();
  canTouch = false;
  isGameOver = false;
}

}  // namespace torvane
