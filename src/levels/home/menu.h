#pragma once

#include <vector>

#include "engine/core/enum.h"
#include "engine/scene/component.h"
#include "engine/time/routine.h"
#include "frame/singleton.h"

namespace torvane {

class Animator;
class Label;

TORVANE_ENUM(LevelNextAction, NoAction, PopUpPlayPanel);

/// The home screen: the Play button, the arrival of the last level's stars and the chain of pop-ups.
class Menu : public MonoSingleton<Menu> {
 public:
  /// How a level-end panel asks for the next level to start by itself. It waits until no pop-up is due.
  static inline AppLocal<LevelNextAction> nextAction;

  /// Centres a SpriteRenderer and scales it to span the longer side of the view.
  static void MatchingAnimatorToCamera(Node& object);

  void Bind(Binder& bind) override;
  void OnEnable() override;
  void OnDisable() override;

  /// Opens the first pop-up that is due. Closing that runs no further step.
  void DoNextAction();
  /// Starts the next level, or opens what stands in its way.
  void TryGotoGameScene();
  /// The same for the title's Play, which first lets the player deal with the pop-ups that it uncovers.
  void PlayAfterPopUps();
  /// Shows the farm-unlock message if it waited for the title.
  void TitleGone();
  void OnButtonPlayTaped();
  void OnButtonMenuTaped();

 private:
  void RefreshContent();
  static bool FarmUnlockDue();
  static void ShowFarmUnlock();
  bool OpenDuePopUp();
  void ShowLevel(int level);
  Routine AwaitPopUpsAndPlay();
  Routine FlyStars(int count);
  Ref<Node> ShowUpStar(int index);
  void SendStarToChest(Node& star, int index);
  Routine PlayButtonSeedJumpToFarmIcon();
  void EndStarFlight();

  Ref<Label> textLevel;
  Ref<Node> objWelcome;
  Ref<Node> transformStartPos;
  std::vector<Ref<Node>> transformstarStayPos;
  Ref<Node> transformStarEndPos;
  Ref<Node> transformSeedStartPos;
  Ref<Node> transformSeedEndPos;
  Ref<Animator> animatorButtonPlay;

  /// The level that the Play button names.
  int shownLevel = 0;
  RunningRoutine pendingPlay;
  bool starsFlying = false;
  /// The stars of this flight that have not yet set off for the chest.
  std::vector<Ref<Node>> waitingStars;
};

}  // namespace torvane
