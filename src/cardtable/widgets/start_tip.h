#pragma once

#include <string>

#include "frame/singleton.h"

namespace torvane {

class Animator;
class Label;

/// The banner that names the level's goal. Play begins when its animation has run.
class StartTip : public MonoSingleton<StartTip> {
 public:
  void Bind(Binder& bind) override;
  /// It is first shown in the middle of a level, so it cannot wait for its waking to be found.
  void OnBuilt() override { MonoSingleton::OnWake(); }

  /// "Collect 5 cards in a row."
  static std::string RunTargetText();

  void ShowStartTip();
  void Hide() { SetActive(false); }

 private:
  void OnFrame() override;
  void ShowLanguage();
  void OnAnimationFinish();

  Ref<Animator> animator;
  Ref<Node> normalSlot;
  Ref<Node> comboSlot;
  Ref<Node> blueSlot;
  Ref<Label> comboText;
};

}  // namespace torvane
