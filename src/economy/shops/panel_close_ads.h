#pragma once

#include "frame/panels/panel_base.h"

namespace torvane {

/// Sells the removal of ads.
class PanelCloseAds : public PanelBase {
 public:
  void Bind(Binder& bind) override;
  void GetData() override;
  void OnEnter() override;
  void CloseAds();

 private:
  Ref<Node> exitButton;
  /// The buy button, and what replaces it once the ads are gone.
  std::vector<Ref<Node>> offerStates;
  PendingCall showExit;
};

}  // namespace torvane
