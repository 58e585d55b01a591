/*
 * Writes the time left into a label through a repeating call, using one of Utility's formatters.
 */
#include "frame/widgets/countdown.h"

#include <array>

#include "engine/scene/binder.h"
#include "engine/ui/label.h"
#include "frame/utility.h"

namespace torvane {

std::string FormatTime(float seconds, TimeFormat format) {
  // The order must match the enumerators of TimeFormat, whose index picks the function.
  constexpr std::array kFormats = {Utility::GetWatchString, Utility::GetWatchStringShort,
                                   Utility::GetTimeShortSting, Utility::GetTimeSting,
                                   Utility::GetFullTimeSting};
  return kFormats.at(Index(format))(seconds);
}

TORVANE_COMPONENT(Countdown);

void Countdown::Bind(Binder& bind) {
  bind.Field("format", format);
}

void Countdown::Start(std::function<float()> secondsLeft, std::function<void()> onEnd) {
  const auto tick = [this, secondsLeft, onEnd] {
    const float left = secondsLeft();
    GetNode().Need<Label>().SetText(FormatTime(left, format));
    if (left > 0) return;
    // Stopped before onEnd runs, so that onEnd may start a new countdown.
    Stop();
    if (onEnd) onEnd();
  };
  Stop();
  // Scheduled before the first tick, which can then cancel it if no time is left.
  Every(1, 1, tick);
  tick();
}

}  // namespace torvane
