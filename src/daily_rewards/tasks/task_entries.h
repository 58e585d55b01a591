#pragma once

#include "engine/scene/component.h"

// Two ways into the daily tasks.

namespace torvane {

class Image;

/// Shows its caption and the progress of the furthest task by turns, and a badge while one is ready.
class EnterDaily : public Component {
 public:
  void Bind(Binder& bind) override;
  void OnEnable() override;
  void OnDisable() override { CancelAllCalls(); }
  void RefreshContent();

 private:
  void ShowFace();

  Ref<Node> slot;
  Ref<Node> objTip;
  // The two faces, which an entry that is only a badge goes without.
  Ref<Node> objSlider;
  Ref<Node> objText;
  Ref<Image> imageFill;
  /// How often it has come into view.
  int times = 0;
};

/// A badge alone, which is brought up to date when it comes into view.
class EnterDailyTask : public Component {
 public:
  void Bind(Binder& bind) override;
  void OnEnable() override;
  void ShowTip();

 private:
  void EnterButton();
  void StopPulse();

  Ref<Node> tipPoint;
  Ref<Node> slot;
};

}  // namespace torvane
