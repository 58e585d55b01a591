#include "frame/server_time.h"

#include "engine/core/log.h"
#include "engine/core/text.h"

namespace torvane {
namespace {

constexpr double kDaysInFiftyYears = 50 * 365.2425;
/// The server's day may begin a day after the build's, in a zone further west.
constexpr double kTimeZoneSlack = -1;
/// The server's local time may be a day ahead of the device's, in a zone further east.
constexpr double kDaysAheadOfDevice = 1;

}  // namespace

std::optional<DateTime> ReadServerTime(std::string_view reply, const DeviceClock& device) {
  const auto moment = DateTime::Parse(Split(reply, '*').front());
  if (!moment) return std::nullopt;
  const DateTime buildDay = device.BuildDay();
  if (*moment < buildDay.AddDays(kTimeZoneSlack) || *moment > buildDay.AddDays(kDaysInFiftyYears)) {
    LogWarning("The server's time {} cannot be true for a game built on {}, and is not used",
               moment->ToString(), buildDay.ToString());
    return std::nullopt;
  }
  if (const DateTime now = device.Now(); *moment > now.AddDays(kDaysAheadOfDevice)) {
    LogWarning("The server's time {} lies more than a day ahead of the device's {}, and is not used",
               moment->ToString(), now.ToString());
    return std::nullopt;
  }
  return moment;
}

}  // namespace torvane
