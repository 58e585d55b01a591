#pragma once

#include "engine/core/app_local.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace torvane {

class Label;

class UI_CurrentScore : public Component {
 public:
  void Bind(Binder& bind) override;
  void Initialize() { ChangeScore(0); }
  void ResetData() { ChangeScore(0); }
  void ChangeScore(int score);

 private:
  Ref<Label> textScore;
};

/// The level's target score, and the mark that stamps it as reached.
class UI_ScoreTarget : public Component {
 public:
  void Bind(Binder& bind) override;
  void Initialize(int targetScore);
  void ResetData() { Initialize(0); }
  void TargetComplete(bool isComplete);

 private:
  Ref<Label> socreText;
  Ref<Node> mark;
};

class UI_HandCardCount : public Component {
 public:
  void Bind(Binder& bind) override;
  void ResetData() { ShowHandCount(0); }
  void ShowHandCount(int count);

 private:
  Ref<Label> handCount;
};

/// The left pile's counter, with the button that buys a joker.
class UI_BossCardCount : public Component {
 public:
  void Bind(Binder& bind) override;
  void OnWake() override;
  void ResetData() { ShowBossCount(0); }
  void ShowBossCount(int count);
  void AddJoker();

 private:
  Ref<Label> bossCount;
  Ref<Label> priceText;
};

class MenuButton : public Component {
 public:
  void Bind(Binder& bind) override;
  void ButtonPause();
};

/// Keeps the flag of a doubled-seeds video. The seeds of a level are counted by GameTempSeeds.
class UI_SeedCount : public Component {
 public:
  static inline AppLocal<Signal<>> OnVideoDouble;
  /// For the older level-end panels: what a seed video pays, and what a lost level shows as won.
  static inline AppLocal<int> seedCount;
  static inline AppLocal<int> earnedPoint;
  static bool VideoDouble() { return *videoDouble; }
  static void SetVideoDouble(bool value);

  void Bind(Binder& bind) override;
  void Initialize();
  void ResetData();

 private:
  static inline AppLocal<bool> videoDouble;
  Ref<Label> seedCountText;
};

}  // namespace torvane
