/*
 * Plays the tap sound and goes to the level scene, without asking whether a game is still being
 * played.
 */
#include "cardscreen/hud/back_level.h"

#include "engine/scene/binder.h"
#include "frame/scene_mngr.h"
#include "frame/sound/audio_manager.h"

namespace torvane {

TORVANE_COMPONENT(BackLevel);

void BackLevel::Bind(Binder& bind) {
  bind.Handler("BackToLevelScene", &BackLevel::BackToLevelScene);
}

void BackLevel::BackToLevelScene() {
  AudioManager::Instance().PlaySound(SoundName::button_taped);
  SceneMngr::Instance().GotoSceneLevel();
}

}  // namespace torvane
