#pragma once

#include "frame/panels/ui_base_panel.h"

namespace torvane {

/// Says that an upgrade needs more seeds, and leads to the next level, where some can be won.
class UINoSeeds : public UIPanelSingleton<UINoSeeds> {
 public:
  void Bind(Binder& bind) override;
  void OnButtonGetSeedsTaped();
};

}  // namespace torvane
