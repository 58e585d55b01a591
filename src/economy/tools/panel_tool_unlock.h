#pragma once

#include "economy/tools/tool_panel.h"
#include "engine/core/app_local.h"

namespace torvane {

/// Announces a tool and gives one for free, or two for a video. Closing it in any way unlocks the tool.
class PanelToolUnLock : public ToolPanel {
 public:
  /// Set before the panel is entered.
  static inline AppLocal<int> toolIndex;
  /// Claiming the tool points the tool bar's arrow at it.
  static inline AppLocal<bool> showTip;

  void Bind(Binder& bind) override;
  void OnEnter() override;
  void OnExit() override;

  void ShowUnLock();
  void Cliam();
  void Video();

 private:
  void CloseAndPointAtTool();

  /// Shown only while a video is ready.
  Ref<Node> buttonVideo;
};

}  // namespace torvane
