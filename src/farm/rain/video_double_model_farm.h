#pragma once

#include "frame/singleton.h"

namespace torvane {

/// The rain, which doubles the farm's income for four hours a video. It follows the app clock and goes on
/// while the game is closed.
class VideoDoubleModelFarm : public BaseSingleton<VideoDoubleModelFarm> {
 public:
  /// The rain may be offered: the server has told the time, and the first levels are passed.
  bool IsValid() const;
  /// Whole seconds; 0 if it has never rained, and -1 if the rain is over.
  int GetDoubleLeftTime() const;
  /// Four more hours, up to 32 from now.
  void AddDoubleTime();
};

}  // namespace torvane
