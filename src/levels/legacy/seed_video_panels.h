#pragma once

#include "engine/core/app_local.h"
#include "frame/panels/panel_base.h"

namespace torvane {

class Label;

/// Shows the seeds that a video has paid.
class PanelGetSeed : public PanelBase {
 public:
  /// Set before the panel is entered.
  static inline AppLocal<int> seedCount;

  void Bind(Binder& bind) override;
  void OnEnter() override;

 private:
  Ref<Label> seedCountText;
};

/// Offers the seed video of the older level-passed panel.
class PanelPassVideo : public PanelBase {
 public:
  void Bind(Binder& bind) override;
  void OnBuilt() override;
  void WatchVideo();

 private:
  Ref<Label> offerText;
};

}  // namespace torvane
