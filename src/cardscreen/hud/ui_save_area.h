#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/component.h"

namespace torvane {

class Collider;

/// The slot that parks one card.
class UI_SaveArea : public Component {
 public:
  void Bind(Binder& bind) override;
  void OnEnable() override;

  void Initialize();
  void ResetData();
  /// Opens the unlock panel, or makes the slot's move.
  void Use();

  /// Slides the slot in. It waits to be played, and is empty on levels too early for the slot.
  Tween ani;
  /// Shown while the slot has to be bought for this level.
  Ref<Node> addMark;

 private:
  void OnButtonTaped();

  Ref<Collider> boxCollider;
};

}  // namespace torvane
