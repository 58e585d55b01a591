#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace torvane {

/// A tick is 100 nanoseconds.
inline constexpr std::int64_t kTicksPerSecond = 10'000'000;
inline constexpr int kSecondsPerMinute = 60;
inline constexpr int kSecondsPerHour = 60 * kSecondsPerMinute;
inline constexpr int kSecondsPerDay = 24 * kSecondsPerHour;

/// The signed time between two moments.
class TimeSpan {
 public:
  constexpr explicit TimeSpan(std::int64_t ticks = 0) : ticks(ticks) {}

  constexpr std::int64_t Ticks() const { return ticks; }
  constexpr double TotalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }
  constexpr double TotalDays() const { return TotalSeconds() / kSecondsPerDay; }
  /// Truncated toward zero, and held within the range of an int.
  int WholeSeconds() const;

  auto operator<=>(const TimeSpan&) const = default;

 private:
  std::int64_t ticks;
};

/// A local calendar moment, as ticks since 0001-01-01 00:00. It never leaves the years 1 to 9999, so
/// that no saved or downloaded number can overflow the arithmetic.
class DateTime {
 public:
  constexpr DateTime() = default;
  explicit DateTime(std::int64_t ticks);

  /// Empty when there is no such date or time of day.
  static std::optional<DateTime> FromCalendar(int year, int month, int day, int hour = 0, int minute = 0,
                                              int second = 0);
  /// Reads "2019-05-01 12:00:30", ignoring any further pieces of the date, the time or the text.
  static std::optional<DateTime> Parse(std::string_view text);
  /// Reads what TicksText() wrote. Anything else gives tick 0, which stands for "never".
  static DateTime FromTicksText(std::string_view text);

  std::int64_t Ticks() const { return ticks; }
  int Year() const;
  int Month() const;
  int Day() const;
  /// 1 on the first of January.
  int DayOfYear() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  /// The midnight at which this moment's day began.
  DateTime Date() const;

  [[nodiscard]] DateTime AddSeconds(double seconds) const;
  [[nodiscard]] DateTime AddMinutes(double minutes) const { return AddSeconds(minutes * kSecondsPerMinute); }
  [[nodiscard]] DateTime AddHours(double hours) const { return AddSeconds(hours * kSecondsPerHour); }
  [[nodiscard]] DateTime AddDays(double days) const { return AddSeconds(days * kSecondsPerDay); }

  /// "2019-05-01 12:00:30"
  std::string ToString() const;
  /// The decimal tick count, which is how moments are saved.
  std::string TicksText() const { return std::to_string(ticks); }

  TimeSpan operator-(DateTime earlier) const { return TimeSpan(ticks - earlier.ticks); }
  auto operator<=>(const DateTime&) const = default;

 private:
  std::int64_t ticks = 0;
};

/// The device's own local time, which the player is free to change.
class DeviceClock {
 public:
  virtual ~DeviceClock() = default;
  virtual DateTime Now() const = 0;
  /// The midnight of the day the program was built, before which no true time can lie.
  virtual DateTime BuildDay() const = 0;
};

class SystemClock final : public DeviceClock {
 public:
  DateTime Now() const override;
  /// The day on which the compiler built this file.
  DateTime BuildDay() const override;
};

/// Moves only when told to. It starts at a fixed noon, so that runs repeat exactly.
class ManualClock final : public DeviceClock {
 public:
  ManualClock();
  explicit ManualClock(DateTime start) : start(start), now(start) {}

  DateTime Now() const override { return now; }
  /// The day it started, as if the program had been built that morning.
  DateTime BuildDay() const override { return start.Date(); }
  void Set(DateTime moment) { now = moment; }
  void Advance(double seconds) { now = now.AddSeconds(seconds); }

 private:
  DateTime start;
  DateTime now;
};

}  // namespace torvane
