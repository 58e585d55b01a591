#pragma once

#include <optional>
#include <string_view>

#include "engine/time/date_time.h"

namespace torvane {

/// Reads the content server's answer, "2019-05-01 12:00:00*...". Empty when it holds no such moment, or one
/// that no true clock can show to this device: before the day the program was built (in any time zone), more
/// than fifty years after, or more than a day ahead of the device's own clock. A moment refused for that is
/// logged. A moment behind the device is taken, so that a device clock turned forward gains nothing.
std::optional<DateTime> ReadServerTime(std::string_view reply, const DeviceClock& device);

}  // namespace torvane
