/*
 * Fills a panel with one tool's sprite, name and description, all chosen by the same number, so
 * that number must suit both the BoosterType lookups and the order of textGo.
 */
#include "economy/tools/tool_panel.h"

#include "economy/tools/booster_type.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "frame/shortcuts.h"

namespace torvane {

void ToolPanel::Bind(Binder& bind) {
  PanelBase::Bind(bind);
  bind.Field("toolImage", toolImage).Optional("toolName", toolName).Optional("textGo", textGo);
}

void ToolPanel::ShowTool(int tool) {
  const auto type = static_cast<BoosterType>(tool);
  for (const auto& image : toolImage) image->SetSprite(ToolSprite(type));
  if (toolName) toolName->SetText(ToolName(type));
  ShowOnly(textGo, tool);
}

}  // namespace torvane
