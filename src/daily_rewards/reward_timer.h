#pragma once

#include <string_view>

#include "engine/time/date_time.h"

// The rules that the timed rewards share. All go by the app clock.

namespace torvane {

/// A wait that cannot be told: the reward is not offered, or its saved moment is not in the past.
inline constexpr int kUnavailable = -1;

/// Whether the server has told the time and the player has reached that level.
bool IsOfferedOnServerTime(int openLevel);

/// Seconds until `period` has passed since the moment saved under `key`; 0 once it has, or if there is none.
int SecondsUntilDue(std::string_view key, int period);
/// The same by another clock.
int SecondsUntilDue(std::string_view key, int period, DateTime now);

void StampNow(std::string_view key);
/// Saves today's midnight, so that a day's period ends with the date.
void StampToday(std::string_view key);

}  // namespace torvane
