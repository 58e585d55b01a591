#pragma once

#include "engine/scene/component.h"

namespace torvane {

class Button;
class Countdown;

/// The way into the jackpot. With a countdown it also refills the free play, which nothing else does.
class JackpotItem : public Component {
 public:
  void Bind(Binder& bind) override;
  void OnWake() override;
  void OnEnable() override { RefreshContent(); }
  void RefreshContent();

 private:
  void OnButtonOpenJackpotTaped();
  void RunRefill();

  Ref<Button> buttonOpen;
  Ref<Node> objTips;
  /// Its parent is shown and hidden with it.
  Ref<Countdown> textLeftTime;
};

/// A badge that shows while free plays are left.
class JackpotTip : public Component {
 public:
  void Bind(Binder& bind) override;
  void OnEnable() override;
  void OnDisable() override;
  void RefreshContent();

 private:
  Ref<Node> objTip;
};

}  // namespace torvane
