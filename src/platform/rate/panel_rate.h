#pragma once

#include "engine/core/app_local.h"
#include "engine/core/signal.h"
#include "frame/panels/panel_base.h"
#include "frame/state/saved_int.h"

namespace torvane {

namespace saved {

/// The player gave five stars; the player gave any stars.
inline const SavedInt kRate("Rate");
inline const SavedInt kRateIcon("RateIcon");

}  // namespace saved

/// Asks for one to five stars. Only five lead on to the store.
class PanelRate : public PanelBase {
 public:
  /// The close button goes on to the level-start panel.
  static inline AppLocal<bool> shoudPopUpPlay;
  static inline AppLocal<Signal<>> OnRate;

  void Bind(Binder& bind) override;
  bool ClosesOnBack() const override { return false; }

  void ShowExit();
  void Exit();
  void Star1_4();
  void Star5();

 private:
  Ref<Node> exitButton;
};

/// Opens the rate prompt, until that has been answered.
class GoodIcon : public Component {
 public:
  void Bind(Binder& bind) override;
  void OnWake() override;
  void OnEnable() override { ShowIcon(); }

  void ShowIcon();
  void Rate();

 private:
  Ref<Node> slot;
};

}  // namespace torvane
