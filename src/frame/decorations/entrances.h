#pragma once

#include <vector>

#include "engine/animation/tween.h"
#include "engine/scene/component.h"

namespace torvane {

/// Brings in the logo and the Play button of the home screen.
class UI_MainSceneAni : public Component {
 public:
  void Bind(Binder& bind) override;
  void OnEnable() override;
  void OnDisable() override { showAd.Cancel(); }

 private:
  Routine ShowPlayButton();
  void DelayShowAd();

  Ref<Node> logo;
  Ref<Node> playButton;
  PendingCall showAd;
};

/// Slides the parts of the card table's HUD in from the edges.
class UI_PlaySceneAni : public Component {
 public:
  void Bind(Binder& bind) override;
  void OnEnable() override;

 private:
  Routine SlideIn();

  Ref<Node> target;
  Ref<Node> bottom;
  Ref<Node> topBoosters;
  std::vector<Tween> slides;
};

}  // namespace torvane
