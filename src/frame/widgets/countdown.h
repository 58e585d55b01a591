#pragma once

#include <functional>
#include <string>

#include "engine/core/enum.h"
#include "engine/scene/component.h"

namespace torvane {

/// Utility's time texts: "25:01:01", "02:05", "01:05" or "05", "1d 1h", "1h 2m 5s".
TORVANE_ENUM(TimeFormat, Watch, WatchShort, Short, TwoUnits, Full);

std::string FormatTime(float seconds, TimeFormat format);

/// Keeps the Label on its node showing the time left: `<Label component="Countdown" format="Watch"/>`.
class Countdown : public Component {
 public:
  void Bind(Binder& bind) override;

  /// Asks `secondsLeft` now and then once a second, also while hidden. At 0 it stops and calls `onEnd`.
  /// Both must be safe to call for as long as this label exists.
  void Start(std::function<float()> secondsLeft, std::function<void()> onEnd = {});
  void Stop() { CancelAllCalls(); }

 private:
  TimeFormat format = TimeFormat::Watch;
};

}  // namespace torvane
