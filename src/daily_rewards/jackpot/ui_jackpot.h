#pragma once

#include <string>
#include <vector>

#include "daily_rewards/jackpot/jackpot_modle.h"
#include "frame/panels/ui_base_panel.h"

namespace torvane {

class Bonus;
class Button;
class Image;
class Label;
class UIIconball;
class UIPinball;

/// The pinball jackpot: a ball for a free play or for coins, and the prize of the slot that it lands on.
class UIJackpot : public UIBasePanel {
 public:
  /// A ball that has reached no slot after that many seconds is dropped again.
  static constexpr float kLongestFall = 20;

  void Bind(Binder& bind) override;
  void OnWake() override;
  void OnEnter() override;
  void OnExit() override;

 private:
  void OnButtonDropTaped();
  void OnExitButton();
  void ButtonEnterGemsShop();
  void ButtonGood();

  void BtnCropState();
  void ShowGemsText();
  void ShowSlider();
  void ShowWinnerInformation();
  void DrawWinner() const;
  void ShowBusy(bool busy);

  void PlayJackpot();
  Routine PlayGame();
  void ballInit();
  void EndJacpot();
  Routine UseBonus(BonusType bonusType);

  Ref<UIPinball> uIPinball;
  std::vector<Ref<Bonus>> Bonuses;
  std::vector<Ref<UIIconball>> uIIconballs;
  Ref<Node> collisionEffect;
  Ref<Node> collisionEffect1;
  Ref<Node> box;
  Ref<Node> triangle;

  Ref<Image> dropButton;
  Ref<Image> exitButtonImg;
  Ref<Image> cropBtn;
  Ref<Node> crop;
  Ref<Node> free;
  Ref<Label> freeCount;
  Ref<Label> dropCount;
  Ref<Label> goldCount;
  Ref<Label> potCount;

  Ref<Button> goodBtn;
  Ref<Image> slider;
  std::vector<std::string> userIcons;
  Ref<Image> winnerIcon;
  Ref<Label> winnerName;
  Ref<Label> time;

  PendingCall dropAgain;
};

}  // namespace torvane
