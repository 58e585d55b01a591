/*
 * Declares the counter that the HUD drives through ShowCombo alone; a reset is simply a run of 0
 * without rewards.
 */
#pragma once

#include <string>
#include <vector>
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace torvane {

class Animator;
class Image;
class Label;

/// The run counter, and the praise for long runs.
class UI_Combo : public Component {
 public:
  void Bind(Binder& bind) override;
  void OnStart() override;

  void ShowCombo(int comboValue, bool canBonus);
  void ResetData() { ShowCombo(0, false); }

 private:
  void ShowComboValue(int comboValue);
  void ShowCongratulate(int comboValue);

  Ref<Node> comboGo;
  std::vector<Ref<Node>> fireGo;
  std::vector<Ref<Node>> effect;
  Ref<Animator> sgWords;
  Ref<Label> wordText;
  std::vector<Ref<Image>> numImage;
  std::vector<Sprite> numSprite;
  Vec3 showPos{-230, 139.1f, 0};
  Vec3 hidePos{-600, 139.1f, 0};
  // Kept so that a new burst can cancel the hiding planned for the one before.
  PendingCall hideEffect;
};

}  // namespace torvane
