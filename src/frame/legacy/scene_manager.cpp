#include "frame/legacy/scene_manager.h"

#include "engine/scene/binder.h"

namespace torvane {

TORVANE_COMPONENT(SceneManager);

void SceneManager::Bind(Binder& bind) {
  bind.Field("levelGo", levelGo).Field("playGo", playGo);
}

void SceneManager::OnStart() {
  if (levelGo.front()->ActiveSelf()) nowScene = SceneType::Level;
  if (playGo.front()->ActiveSelf()) nowScene = SceneType::Play;
}

}  // namespace torvane
