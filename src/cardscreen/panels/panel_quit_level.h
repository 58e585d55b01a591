#pragma once

#include "frame/panels/panel_base.h"

namespace torvane {

/// Asks before a level is left, which counts as a loss.
class PanelQuitLevel : public PanelBase {
 public:
  void Bind(Binder& bind) override;
  void OnEnter() override;
  void OnExit() override;

 private:
  void OK();
};

}  // namespace torvane
