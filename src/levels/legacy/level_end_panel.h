#pragma once

#include "frame/panels/panel_base.h"
#include "platform/video/rewarded_video.h"

namespace torvane {

class Label;

/// What the older passed and failed panels share: they slide up from below, and closing one, by whatever
/// means, leads to the home screen.
class LevelEndPanel : public PanelBase {
 public:
  void Bind(Binder& bind) override;
  void OnExit() override;

 protected:
  /// Also writes the level's title and score.
  void SlideIn();
  /// Calls `report` with the level, unless this attempt has reported its end already.
  static void ReportEnd(void (*report)(int stage));
  /// The older panels name their placement by the number of its kind.
  static void AskForVideo(RewardedVideoKind kind);

 private:
  Ref<Label> levelText;
  Ref<Label> scoreText;
};

}  // namespace torvane
