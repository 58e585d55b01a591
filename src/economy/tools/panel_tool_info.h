#pragma once

#include "economy/tools/tool_panel.h"
#include "engine/core/app_local.h"

namespace torvane {

/// Explains a tool.
class PanelToolInfo : public ToolPanel {
 public:
  /// Set before the panel is entered.
  static inline AppLocal<int> toolIndex;

  void OnEnter() override;
};

}  // namespace torvane
