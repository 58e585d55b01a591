/*
 * Turns calendar dates, text and the system's time into one tick count and back. Everything inside
 * is integer arithmetic on ticks since the start of year 1, with chrono used just for the
 * calendar. Moments are built through the clamping DateTime constructor, so the accessors can
 * divide without minding negative or oversized counts. Input that names no real moment comes back
 * empty from FromCalendar and Parse, while FromTicksText falls back to tick 0.
 */
#include "engine/time/date_time.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>

#include "engine/core/text.h"

namespace torvane {
namespace {

namespace chrono = std::chrono;

constexpr int kLastYear = 9999;
constexpr std::int64_t kTicksPerDay = kTicksPerSecond * kSecondsPerDay;
constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;

constexpr std::int64_t TicksAt(chrono::sys_days day) {
  return (day - kFirstDay).count() * kTicksPerDay;
}

// The last tick of 9999, one before the year 10000 begins: about 3.16e18, roughly a third of what
// an int64 holds, so two such counts can be added without overflow.
constexpr std::int64_t kLastTick = TicksAt(chrono::year(kLastYear + 1) / 1 / 1) - 1;
constexpr std::int64_t kUnixEpochTicks = TicksAt(chrono::sys_days());

// The division drops the time of day. It rounds down because a DateTime's ticks are never
// negative.
chrono::year_month_day CalendarDate(std::int64_t ticks) {
  return kFirstDay + chrono::days(ticks / kTicksPerDay);
}

// Taking the day's remainder first keeps the result within 0 to 86399, which fits an int.
int SecondOfDay(std::int64_t ticks) {
  return static_cast<int>(ticks % kTicksPerDay / kTicksPerSecond);
}

// Empty when there are fewer than three pieces or one of the first three is no number. Further
// pieces are ignored, so "2019-05-01-7" still gives 2019, 5 and 1.
std::optional<std::array<int, 3>> ParseThreeNumbers(std::string_view text, char separator) {
  const auto pieces = Split(text, separator);
  std::array<int, 3> numbers{};
  if (pieces.size() < numbers.size()) return std::nullopt;
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    const auto number = ParseNumber<int>(pieces[i]);
    if (!number) return std::nullopt;
    numbers[i] = *number;
  }
  return numbers;
}

}  // namespace

int TimeSpan::WholeSeconds() const {
  using Limits = std::numeric_limits<int>;
  // Clamped before the cast, which would otherwise wrap a long span into an unrelated number. The
  // division truncates: -15,000,000 ticks give -1, not -2.
  return static_cast<int>(std::clamp<std::int64_t>(ticks / kTicksPerSecond, Limits::min(), Limits::max()));
}

DateTime::DateTime(std::int64_t ticks) : ticks(std::clamp<std::int64_t>(ticks, 0, kLastTick)) {}

std::optional<DateTime> DateTime::FromCalendar(int year, int month, int day, int hour, int minute,
                                               int second) {
  const auto within = [](int value, int least, int most) { return value >= least && value <= most; };
  // Checked as plain ints first, since chrono's month and day hold small numbers and do not keep a
  // larger one faithfully.
  if (!within(year, 1, kLastYear) || !within(month, 1, 12) || !within(day, 1, 31)) return std::nullopt;
  if (!within(hour, 0, 23) || !within(minute, 0, 59) || !within(second, 0, 59)) return std::nullopt;
  const auto date = chrono::year(year) / month / day;
  // Catches the days that a month lacks, such as 30 February, or 29 February in 2023.
  if (!date.ok()) return std::nullopt;
  return DateTime(TicksAt(date)).AddSeconds(hour * kSecondsPerHour + minute * kSecondsPerMinute + second);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  const auto words = Words(text);
  // A date without a time of day is refused, not read as midnight.
  if (words.size() < 2) return std::nullopt;
  const auto date = ParseThreeNumbers(words[0], '-');
  const auto time = ParseThreeNumbers(words[1], ':');
  if (!date || !time) return std::nullopt;
  const auto [year, month, day] = *date;
  const auto [hour, minute, second] = *time;
  return FromCalendar(year, month, day, hour, minute, second);
}

DateTime DateTime::FromTicksText(std::string_view text) {
  const std::int64_t ticks = ParseNumber<std::int64_t>(text).value_or(0);
  // The constructor would turn a count that is too large into the last moment of 9999; here it
  // becomes 0 instead. Negative counts reach 0 through the constructor.
  return DateTime(ticks > kLastTick ? 0 : ticks);
}

int DateTime::Year() const {
  return static_cast<int>(CalendarDate(ticks).year());
}

int DateTime::Month() const {
  return static_cast<int>(static_cast<unsigned>(CalendarDate(ticks).month()));
}

int DateTime::Day() const {
  return static_cast<int>(static_cast<unsigned>(CalendarDate(ticks).day()));
}

int DateTime::DayOfYear() const {
  // Counts the whole days since the year's first midnight: noon on 1 January is half a day in,
  // which divides to 0 and gives 1.
  return static_cast<int>((ticks - TicksAt(CalendarDate(ticks).year() / 1 / 1)) / kTicksPerDay) + 1;
}

int DateTime::Hour() const {
  return SecondOfDay(ticks) / kSecondsPerHour;
}

int DateTime::Minute() const {
  return SecondOfDay(ticks) % kSecondsPerHour / kSecondsPerMinute;
}

int DateTime::Second() const {
  return SecondOfDay(ticks) % kSecondsPerMinute;
}

DateTime DateTime::Date() const {
  return DateTime(ticks - ticks % kTicksPerDay);
}

DateTime DateTime::AddSeconds(double seconds) const {
  constexpr auto kWholeRange = static_cast<double>(kLastTick);
  // Clamped while still a double, because llround has no defined result beyond its range. The sum
  // then stays below 6.4e18, within an int64, and the constructor brings it back into the
  // calendar: a second taken from tick 0 gives tick 0.
  return DateTime(ticks + std::llround(std::clamp(seconds * kTicksPerSecond, -kWholeRange, kWholeRange)));
}

std::string DateTime::ToString() const {
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(), Minute(),
                     Second());
}

DateTime SystemClock::Now() const {
  constexpr int kNanosecondsPerTick = 100;
  std::timespec now{};
  std::timespec_get(&now, TIME_UTC);
  std::tm local{};
  localtime_r(&now.tv_sec, &local);
  // Local time is UTC plus tm_gmtoff, the seconds east of it with daylight saving included. At
  // Unix second 0 with an offset of 7200 this gives 1970-01-01 02:00.
  return DateTime(kUnixEpochTicks + (now.tv_sec + local.tm_gmtoff) * kTicksPerSecond +
                  now.tv_nsec / kNanosecondsPerTick);
}

DateTime SystemClock::BuildDay() const {
  // Such as "Dec  9 2026".
  constexpr std::string_view kBuilt = __DATE__;
  constexpr std::array<std::string_view, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  // An unknown name would give 13, which FromCalendar refuses, so the result would be tick 0.
  const auto month = std::ranges::find(kMonths, kBuilt.substr(0, 3)) - kMonths.begin() + 1;
  // __DATE__ pads a single-digit day with a space, hence the Trim: " 9" gives 9.
  const auto day = ParseNumber<int>(Trim(kBuilt.substr(4, 2)));
  const auto year = ParseNumber<int>(kBuilt.substr(7));
  return DateTime::FromCalendar(year.value_or(1), static_cast<int>(month), day.value_or(1))
      .value_or(DateTime());
}

ManualClock::ManualClock() : ManualClock(DateTime(TicksAt(chrono::year(2024) / 5 / 1)).AddHours(12)) {}

}  // namespace torvane
