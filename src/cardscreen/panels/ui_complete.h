#pragma once

#include <vector>

#include "frame/panels/ui_base_panel.h"

namespace torvane {

class Button;
class Label;
class PiggyBankContent;
class Skeleton;

/// Celebrates a passed level and books all that it earned.
class UIComplete : public UIPanelSingleton<UIComplete> {
 public:
  void Bind(Binder& bind) override;
  void OnEnter() override;
  void OnExit() override;

  /// Pays the level's seeds and gold cards once more.
  void VideoFinished();

 private:
  void PlayMascotIntro(int level);
  void BookSeeds(int level);
  /// Each call adds the level's amount to the player's, and shows `times` that amount.
  void PaySeeds(int times);
  void PayGoldCards(int times);
  void ShowStars(int level);
  Routine DelayPlayStarSound(int starSoundIdx, float delayTime);
  void AskForRatingOrAd(int level);
  void EnableDoubling(bool enabled);

  void OnButtonContinueTaped();
  void OnButtonToMapTaped();
  void OnButtonShareTaped();
  void OnButtonVideoDoubleTaped();

  Ref<Label> textLevel;
  Ref<Label> textScore;
  std::vector<Ref<Node>> stars;
  Ref<Node> objScore;
  Ref<Node> objSeeds;
  Ref<PiggyBankContent> piggyBankContent;
  Ref<Node> objClose;
  Ref<Label> textCardCount;
  Ref<Label> textSeedCount;
  Ref<Node> objVideo;
  Ref<Node> objNormal;
  Ref<Button> buttonDouble;
  Ref<Skeleton> skeletonGraphic;
  Ref<Node> objEffect;

  PendingCall pendingRateUs;
};

}  // namespace torvane
