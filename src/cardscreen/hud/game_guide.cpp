/*
 * Decides anew at each enabling whether the hint shows, so it follows the level that is current
 * then.
 */
#include "cardscreen/hud/game_guide.h"

#include "engine/scene/binder.h"
#include "engine/scene/node.h"
#include "levels/level_data_manager.h"

namespace torvane {

TORVANE_COMPONENT(GameGuide);

void GameGuide::Bind(Binder& bind) {
  bind.Field("objGuide1", objGuide1);
}

void GameGuide::OnEnable() {
  objGuide1->SetActive(LevelDataManager::Instance().CurrentLevel() == 1);
}

}  // namespace torvane
