#pragma once

#include <vector>

#include "engine/core/enum.h"
#include "frame/singleton.h"

namespace torvane {

TORVANE_ENUM(SceneType, Main, Level, Play, Feed);

/// The switcher that SceneMngr replaced. It records which screen was showing at the start, and can
/// still show the two screens of its time.
class SceneManager : public MonoSingleton<SceneManager> {
 public:
  void Bind(Binder& bind) override;
  void OnStart() override;

  /// Puts the older title (Main) or the path map (Level) in place of the home screen, until SceneMngr's next
  /// switch. Any other scene is left to SceneMngr.
  void LoadScene1(SceneType toScene);
  void HideOlderScreens();

  SceneType nowScene = SceneType::Level;

 private:
  Routine OnLoadScene(SceneType toScene);

  std::vector<Ref<Node>> levelGo;
  std::vector<Ref<Node>> playGo;
  /// Built when first shown.
  Ref<Node> olderTitle;
  Ref<Node> pathMap;
};

}  // namespace torvane
