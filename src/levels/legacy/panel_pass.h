#pragma once

#include "frame/singleton.h"
#include "levels/legacy/level_end_panel.h"

namespace torvane {

class Button;
class Skeleton;

/// The older level-passed panel. Entering it books the pass; then the stars land and feed the coin piggy
/// bank.
class PanelPass : public MonoSingleton<PanelPass, LevelEndPanel> {
 public:
  static constexpr int kVideoSeeds = 200;
  /// Seed videos finished since the panel was entered.
  static inline AppLocal<int> watchVideoCount;

  /// Pays a seed video, whether or not the panel is still there.
  static void PaySeedVideo();

  void Bind(Binder& bind) override;
  void OnEnter() override;
  void OnPause() override;
  void OnResume() override {}

  void ShowVideoButton(bool canClick);

  void OK();
  void Next();
  void Share();
  void Video();
  void UFO1Button();
  void UFO2Button();

 private:
  void ButtonOKEnable(bool enable);
  void ChooseShareButton(int level);
  void ShowPiggyBank();
  void Initialize();

  // The sequence that follows the entry, in panel_pass_stars.cpp.
  Routine ShowStar();
  Routine ShowStarParticle();
  Routine AddPiggyBankGold(int index, Vec3 pos, int value);
  void BounceOff(Node& coin);
  void DropIn(Node& coin, int value, bool isLast);
  /// Whether there was a tip to show.
  bool ShowUFO();
  Routine UFOAni();
  static void ShowPiggyBankTip();

  // Each tip opens the piggy bank once in a run.
  static inline AppLocal<bool> piggyBankFullTip{[] { return true; }};
  static inline AppLocal<bool> piggyBankCanCollectTip{[] { return true; }};

  Ref<Node> objButtonVideo;
  Ref<Node> ojbVideoPopUp;
  Ref<Button> videoButton;
  Ref<Label> videoBonusText;
  Ref<Animator> nextButtonAni;
  Ref<Button> buttonOK;
  Ref<Node> normalShare;
  Ref<Node> goldShare;
  Ref<Node> panelButton;

  std::vector<Ref<Node>> star;
  Ref<Animator> starBgAnimator;
  Ref<Node> starSlot;
  Ref<Node> scoreSlot;
  Ref<Node> normalGo;
  Ref<Node> piggyBankGo;
  Ref<Label> piggyBankGoldCountText;
  Ref<Skeleton> piggyBankAni;
  /// Layouts: the flying coin, and the amount that rises where it lands.
  std::string goldEffect;
  std::string goldText;

  Ref<Node> UFO1;
  Ref<Node> UFO2;
  Ref<Skeleton> ufoSg;
  Ref<Node> ufoJoker;

  int enterTimes = 0;
  int stars = 0;
  bool videoReady = false;
  bool addPiggyBankGold = false;
  bool isHardLevel = false;
  bool canShowParicle = false;
};

}  // namespace torvane
