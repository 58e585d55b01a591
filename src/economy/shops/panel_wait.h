#pragma once

#include "frame/panels/panel_base.h"

namespace torvane {

/// Covers the screen while the store handles a purchase, for five seconds at most.
class PanelWait : public PanelBase {
 public:
  void OnEnter() override;
  void OnResume() override;

 private:
  /// Does nothing unless the overlay is on top.
  void Exit();

  PendingCall timeout;
};

}  // namespace torvane
