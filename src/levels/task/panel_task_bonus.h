#pragma once

#include "economy/rewards/bonus_vector.h"
#include "engine/core/app_local.h"
#include "frame/panels/panel_base.h"

namespace torvane {

/// Flies the reward of a timed task to the middle of the screen, pays it and goes by itself.
class PanelTaskBonus : public PanelBase {
 public:
  static inline AppLocal<BonusVector> bonus;
  /// The world position that it flies from.
  static inline AppLocal<Vec3> pos;

  void Bind(Binder& bind) override;
  void OnEnter() override;
  void OnExit() override;

 private:
  Ref<Node> slot;
  Ref<Node> effect;
  std::vector<Ref<Node>> bonusSlot;
  std::vector<Ref<Label>> bonusSlotText;
};

}  // namespace torvane
