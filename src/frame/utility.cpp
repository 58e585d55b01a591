/*
 * Saves moments as tick texts in the settings, measures them against the device's clock, and turns
 * seconds into countdown texts. The text methods share Duration, which splits a length into units
 * once; the measuring methods share WholeSeconds, which turns negative spans into 0.
 */
#include "frame/utility.h"

#include <fmt/core.h>

#include "engine/app.h"
#include "engine/storage/settings_store.h"

namespace torvane {
namespace {

// The units are computed from total, so total must stay declared before them. 90061 seconds give 1
// day, 1 hour, 1 minute and 1 second. Zero and negative lengths count as 0.
struct Duration {
  explicit Duration(float length)
      : total(length > 0 ? static_cast<std::int64_t>(std::min(length, kLongest)) : 0) {}

  // Converting a float beyond the 64-bit range is undefined, so the length is cut to this first.
  static constexpr float kLongest = 1e15f;

  std::int64_t total;
  std::int64_t days = total / kSecondsPerDay;
  std::int64_t hours = total % kSecondsPerDay / kSecondsPerHour;
  std::int64_t minutes = total % kSecondsPerHour / kSecondsPerMinute;
  std::int64_t seconds = total % kSecondsPerMinute;
};

int WholeSeconds(std::int64_t ticks) {
  return std::max(TimeSpan(ticks).WholeSeconds(), 0);
}

}  // namespace

DateTime Utility::Now() {
  return App::Current().GetServices().clock.Now();
}

void Utility::SaveTime(std::string_view timeString, DateTime time) {
  Settings().SetString(timeString, time.TicksText());
}

std::int64_t Utility::GetTime(std::string_view timeString) {
  return DateTime::FromTicksText(Settings().GetString(timeString)).Ticks();
}

int Utility::GetLeftTime(std::string_view timeString) {
  return WholeSeconds(GetTime(timeString) - Now().Ticks());
}

int Utility::GetPassedTime(std::string_view timeString) {
  const std::int64_t ticks = GetTime(timeString);
  // Without the test for 0, a moment never saved would count as one in the distant past.
  return ticks == 0 ? 0 : WholeSeconds(Now().Ticks() - ticks);
}

void Utility::ExtendTime(std::string_view timeString, int seconds) {
  // At 12:00, adding 300 seconds to an end of 12:10 gives 12:15, but to an end of 11:00 gives
  // 12:05.
  SaveTime(timeString, std::max(Now(), DateTime(GetTime(timeString))).AddSeconds(seconds));
}

std::string Utility::GetWatchString(float seconds) {
  const Duration time(seconds);
  // Hours come from the total, not from time.hours, so a day and an hour show as 25.
  return fmt::format("{:02}:{:02}:{:02}", time.total / kSecondsPerHour, time.minutes, time.seconds);
}

std::string Utility::GetWatchStringShort(float seconds) {
  const Duration time(seconds);
  return fmt::format("{:02}:{:02}", time.minutes, time.seconds);
}

std::string Utility::GetTimeShortSting(float seconds) {
  const Duration time(seconds);
  return time.minutes > 0 ? GetWatchStringShort(seconds) : fmt::format("{:02}", time.seconds);
}

std::string Utility::GetTimeSting(float seconds) {
  const Duration time(seconds);
  std::string text;
  int units = 0;
  const auto append = [&](const std::string& unit) {
    // Units are offered from the largest down and those after the second are dropped. Zero units
    // are not offered, except seconds: 3600 gives "1h 00s" and 0 gives "00s".
    if (++units <= 2) text += unit;
  };
  if (time.days > 0) append(fmt::format("{}d ", time.days));
  if (time.hours > 0) append(fmt::format("{}h ", time.hours));
  if (time.minutes > 0) append(fmt::format("{:02}m ", time.minutes));
  append(fmt::format("{:02}s", time.seconds));
  return text;
}

std::string Utility::GetFullTimeSting(float seconds) {
  const Duration time(seconds);
  std::string text;
  if (time.days > 0) text += fmt::format("{}d ", time.days);
  if (time.hours > 0) text += fmt::format("{}h ", time.hours);
  if (time.minutes > 0) text += fmt::format("{}m ", time.minutes);
  return text + fmt::format("{}s ", time.seconds);
}

}  // namespace torvane
