#pragma once

#include <vector>

#include "engine/core/enum.h"
#include "frame/singleton.h"

namespace torvane {

TORVANE_ENUM(SceneType, Main, Level, Play, Feed);

/// The switcher that SceneMngr replaced. It only records which screen was showing at the start.
class SceneManager : public MonoSingleton<SceneManager> {
 public:
  void Bind(Binder& bind) override;
  void OnStart() override;

  SceneType nowScene = SceneType::Level;

 private:
  std::vector<Ref<Node>> levelGo;
  std::vector<Ref<Node>> playGo;
};

}  // namespace torvane
