/*
 * Fills in the tool chosen by toolIndex before the base class enters the panel.
 */
#include "economy/tools/panel_tool_info.h"

namespace torvane {

TORVANE_COMPONENT(PanelToolInfo);

void PanelToolInfo::OnEnter() {
  ShowTool(toolIndex);
  PanelBase::OnEnter();
}

}  // namespace torvane
