#pragma once

#include "frame/panels/ui_base_panel.h"

// The way from the home screen to the daily wheel: an icon, the panel it opens, and that panel's row.

namespace torvane {

class Button;
class Countdown;
class Label;

class PowerUpsItem : public Component {
 public:
  void Bind(Binder& bind) override;
  void OnWake() override;
  void OnEnable() override { RefreshContent(); }
  void RefreshContent();

 private:
  void OnButtonTaped();

  Ref<Node> objContent;
  Ref<Node> objTips;
};

class UIPowerUps : public UIBasePanel {};

class DailyBoosterWheelItem : public Component {
 public:
  void Bind(Binder& bind) override;
  void OnWake() override;
  void OnEnable() override { RefreshContent(); }
  void RefreshContent();

 private:
  void OnButtonOpenTaped();

  Ref<Node> objContent;
  Ref<Label> textDescription;
  Ref<Label> textButton;
  /// Its parent is shown and hidden with it.
  Ref<Countdown> textLeftTime;
  Ref<Button> buttonOpen;
  Ref<Node> objTips;
};

}  // namespace torvane
