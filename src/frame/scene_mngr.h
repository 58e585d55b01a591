#pragma once

#include <optional>
#include <string>

#include "engine/core/enum.h"
#include "frame/singleton.h"

namespace torvane {

class Image;

/// Level is the home screen and Game the card table.
TORVANE_ENUM(CurrentScene, Level, Game);

/// Switches between the home screen and the card table, with a fade through black.
class SceneMngr : public MonoSingleton<SceneMngr> {
 public:
  /// During a switch it still names the screen being left.
  static inline AppLocal<CurrentScene> currentScene;

  void Bind(Binder& bind) override;
  void OnWake() override;

  // While a switch runs, one to the same screen is ignored and one to the other screen follows it.
  void GotoSceneGame() { Goto(CurrentScene::Game); }
  void GotoSceneLevel() { Goto(CurrentScene::Level); }
  bool IsSwitching() const { return destination.has_value(); }

  void EnableEventSystem();
  void DisableEventSystem();

  Ref<Node> objLevel;
  Ref<Node> objGame;
  Ref<Node> eventSystem;
  /// Font families: that of most texts, and that of the languages with a script of their own.
  std::string fontDefalut = "M PLUS 1";
  std::string fontChinese = "M PLUS 2";

 private:
  void Goto(CurrentScene scene);
  void SwapRoots();
  void Arrive();

  Ref<Image> imageSceneChange;
  std::optional<CurrentScene> destination;
  bool goesBack = false;
};

}  // namespace torvane
