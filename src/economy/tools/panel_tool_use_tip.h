#pragma once

#include "engine/core/app_local.h"
#include "frame/panels/panel_base.h"

namespace torvane {

class Label;

/// Flashes the tool that is about to act.
class PanelToolUseTip : public PanelBase {
 public:
  /// A BoosterType, or 8 for the two extra cards. Set before the panel is entered.
  static inline AppLocal<int> toolIndex;

  void Bind(Binder& bind) override;
  void OnEnter() override;
  void OnExit() override;

 private:
  Ref<Image> toolImage;
  Ref<Label> toolName;
};

}  // namespace torvane
