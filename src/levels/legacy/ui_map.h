#pragma once

#include <vector>

#include "engine/layout/layout.h"
#include "frame/singleton.h"

namespace torvane {

class LevelBox;
class LevelButton;
class MapSlice;
class ScrollView;

/// The path map: all levels along one scrolling path, drawn by three slices that leapfrog by whole periods.
/// SceneManager::LoadScene1 shows it.
class UIMap : public MonoSingleton<UIMap> {
 public:
  // How the player left the card table. The level-end panels raise these and the next set-up lowers them.
  static inline AppLocal<bool> isNext;
  static inline AppLocal<bool> isRetry;
  static inline AppLocal<bool> isUnlockLevel;

  void Bind(Binder& bind) override;
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;

  /// Scrolls to the player's level, opens the pop-up that is due and acts on the flags.
  void Init();
  /// Whether the level before the target has stars that have not flown yet.
  bool CollectStar() const;

  /// The buttons of the target level and of the one before it. Scrolling far away renumbers them.
  Ref<LevelButton> targetLevelButton1;
  Ref<LevelButton> targetLevelButton2;

 private:
  void GetOpenedMaxLevel();
  void SetMapSlicePos();
  void ScrollTo(float y);
  void FindTargetButtons();
  void MoveMapToLevel();
  void ShowPanel();
  bool OpenBox();
  Routine UnlockLevel();
  Routine Advance(float delay);

  Ref<Node> avatar;
  Ref<Node> avatarLight;
  Ref<ScrollView> scrollView;
  Ref<Node> scrollRect;
  std::vector<Ref<MapSlice>> mapSlice;
  std::vector<Ref<LevelBox>> levelBox;
  Ref<Node> objWelcome;
  LayoutName unlockEffet;
  /// While it shows, the map opens no panel that leads on to a level.
  Ref<Node> taskTipMask;

  float scrollOriginalPosY = 0;
  /// As laid out. Empty until the first set-up.
  std::vector<float> mapSliceOriginalPosY;
  int openedMaxLevel = 1;
  bool holdsInput = false;
};

}  // namespace torvane
