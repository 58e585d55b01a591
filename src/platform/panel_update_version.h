#pragma once

#include "frame/panels/panel_base.h"

namespace torvane {

/// Thanks the player for an update, with coins.
class PanelUpdateVersion : public PanelBase {
 public:
  void Bind(Binder& bind) override;
  void ButtonAwesome();
};

}  // namespace torvane
