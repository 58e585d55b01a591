#pragma once

#include "frame/panels/ui_base_panel.h"

namespace torvane {

class Label;

/// Offers a video that starts the rain, or makes it last longer.
class UIMakeItRain : public UIPanelSingleton<UIMakeItRain> {
 public:
  void Bind(Binder& bind) override;
  void OnEnter() override;
  void OnExit() override;
  void RefreshContent() override;

  void OnButtonVideoTaped();
  void VideoFinished();

 private:
  Ref<Label> textTitle;
  Ref<Label> textTime;
  Ref<Label> textContent;
  Ref<Label> textButton;
  PendingCall ticking;
};

}  // namespace torvane
