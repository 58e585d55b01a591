#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/time/date_time.h"

namespace torvane {

/// Saved moments, measured against the device's clock, and the texts of countdowns.
class Utility {
 public:
  /// The device's clock, not the app clock of TimeManager.
  static DateTime Now();

  static void SaveTime(std::string_view timeString, DateTime time);
  /// The saved tick count; 0 stands for never.
  static std::int64_t GetTime(std::string_view timeString);
  /// Whole seconds until the saved moment; 0 if there is none or it is not ahead.
  static int GetLeftTime(std::string_view timeString);
  /// Whole seconds since the saved moment; 0 if there is none or it is not behind.
  static int GetPassedTime(std::string_view timeString);
  /// Lengthens the period that ends at the saved moment, or starts a new one if that is over.
  static void ExtendTime(std::string_view timeString, int seconds);

  /// "25:01:01"
  static std::string GetWatchString(float seconds);
  /// "02:05"; hours are dropped.
  static std::string GetWatchStringShort(float seconds);
  /// "01:05" or "05"; hours are dropped.
  static std::string GetTimeShortSting(float seconds);
  /// At most two units: "1d 1h ", "01m 05s".
  static std::string GetTimeSting(float seconds);
  /// "1h 2m 5s "
  static std::string GetFullTimeSting(float seconds);
};

}  // namespace torvane
