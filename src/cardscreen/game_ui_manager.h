#pragma once

#include <vector>
#include "engine/core/math.h"
#include "frame/singleton.h"

namespace torvane {

class Group;
class UI_BossCardCount;
class UI_CardBonus;
class UI_CardTarget;
class UI_Combo;
class UI_CurrentScore;
class UI_HandCardCount;
class UI_SaveArea;
class UI_ScoreTarget;
class UI_SeedCount;
class UI_StarSlider;
class UI_ToolInPlay;
class UI_UnDoButton;

/// The card table's one way to its HUD.
class GameUIManager : public MonoSingleton<GameUIManager> {
 public:
  void Bind(Binder& bind) override;
  void OnEnable() override;

  /// Once the level has been laid out.
  void Initialize();
  void ResetData();

  void ChangeScore(int scoreValue);
  void ShowTargetCount();
  void ShowHandCardCount(int count);
  void ShowBossCardCount(int count);
  void ChangeCardBonus(int value, Vec3 pos);
  /// `canBonus` is false for a run that an undo brought back.
  void ShowCurrentCombo(int value, bool canBonus);
  /// Switches every button of the game.
  void CanTouchUI(bool can);

  Ref<UI_CardTarget> cardTarget;
  Ref<UI_ScoreTarget> scoreTarget;
  Ref<UI_CurrentScore> currentScore;
  Ref<UI_StarSlider> starSlider;
  Ref<UI_BossCardCount> bossCardCount;
  Ref<UI_HandCardCount> handCardCount;
  Ref<UI_SaveArea> saveArea;
  Ref<UI_ToolInPlay> toolInPlay;
  Ref<UI_UnDoButton> unDoButton;
  Ref<UI_Combo> combo;
  Ref<UI_SeedCount> seedCount;
  Ref<UI_CardBonus> cardBonus;
  /// The seed counter and the streak, under the continue panel's ribbon.
  Ref<Group> rewardRow;

 private:
  /// Shown only once the farm is open.
  std::vector<Ref<Node>> objIfItems;
};

}  // namespace torvane
