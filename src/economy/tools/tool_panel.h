#pragma once

#include <vector>

#include "frame/panels/panel_base.h"

namespace torvane {

class Label;

/// A panel about one tool.
class ToolPanel : public PanelBase {
 public:
  void Bind(Binder& bind) override;

 protected:
  /// Its pictures and, where the layout has them, its name and description.
  void ShowTool(int tool);

 private:
  std::vector<Ref<Image>> toolImage;
  Ref<Label> toolName;
  std::vector<Ref<Node>> textGo;
};

}  // namespace torvane
