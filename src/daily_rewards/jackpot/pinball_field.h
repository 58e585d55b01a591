#pragma once

#include <string>
#include <vector>

#include "daily_rewards/jackpot/jackpot_modle.h"
#include "engine/scene/component.h"

// The moving parts of the pinball field.

namespace torvane {

class Body;
class Image;
class Label;

/// A peg, which lights up when the ball touches it.
class UIIconball : public Component {
 public:
  void Bind(Binder& bind) override;
  void OnClick(bool lit);

 private:
  /// The sprites of a lit and of an unlit peg.
  std::vector<std::string> ballStates;
  Ref<Image> lamp;
  bool isTrigger = false;
};

/// A prize slot. The one that pays the jackpot slides from side to side.
class Bonus : public Component {
 public:
  void Bind(Binder& bind) override;
  /// Labels the slot as one of that type. What it pays is up to the layout.
  void Init(BonusType label);
  /// The ball has landed here.
  void OnClick();
  void ResetSpeed() { speed = kSlideSpeed; }
  /// The dodge: faster from now on, and with a leap if it is near the middle.
  void ChangeSpeed();
  void OnPhysicsStep() override;

  BonusType bonusType = BonusType::Null;

 private:
  static constexpr float kSlideSpeed = 8;

  Ref<Label> bounsText;
  Ref<Node> prize;
  /// Units to the right in each physics step.
  float speed = kSlideSpeed;
};

/// The ball.
class UIPinball : public Component {
 public:
  void Bind(Binder& bind) override;
  void Init();
  /// True lets it fall; false puts it back at the top.
  void PinballState(bool falling);
  void OnContact(const Contact& contact) override;

  Ref<Node> playGameEffect;

 private:
  Ref<Body> body;
  Ref<Node> collisionEffect;
  Ref<Node> trail;
  Ref<Bonus> bonusJackpot;
  /// The jackpot has dodged in this drop.
  bool isChangeSpeed = false;
};

}  // namespace torvane
