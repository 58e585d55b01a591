#pragma once

#include <optional>

#include "economy/rewards/bonus_vector.h"
#include "engine/core/app_local.h"
#include "engine/core/signal.h"
#include "frame/panels/panel_base.h"

namespace torvane {

class Skeleton;

/// Opens the current box of the path map. An opened box pays as the panel closes, by whichever button.
class PanelBoxBonus : public PanelBase {
 public:
  static inline AppLocal<Signal<>> OnOpenBox;

  void Bind(Binder& bind) override;
  void OnEnter() override;
  void OnExit() override;

  void ButtonVideo();
  void OpenBox();
  void Claim() { Close(); }

 private:
  Routine OpenAni();
  static Routine GetBonus(BonusVector bonus);

  Ref<Skeleton> skeletonGraphic;
  Ref<Skeleton> skeletonGraphic1;
  Ref<Node> slot;
  Ref<Node> exitButton;
  Ref<Node> goldButton;
  Ref<Node> videoButton;
  Ref<Node> claimButton;
  /// From the opening until it is paid.
  std::optional<BonusVector> reward;
};

}  // namespace torvane
