#pragma once

#include <optional>
#include <string_view>

#include "engine/time/date_time.h"

namespace torvane {

/// Reads the content server's answer, "2019-05-01 12:00:00*...". Empty when it holds no such moment, or one
/// that no true clock can show to this build: before the day it was built (in any time zone), or more than
/// fifty years after. A moment refused for that is logged.
std::optional<DateTime> ReadServerTime(std::string_view reply, DateTime buildDay);

}  // namespace torvane
