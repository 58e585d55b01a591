#include "engine/core/text.h"
#include "engine/time/date_time.h"
#include "frame/server_time.h"
#include "fuzz.h"

void torvane::Fuzz(std::string_view input) {
  const auto pieces = Split(input, '*');
  const auto moment = DateTime::Parse(pieces.front());
  // The reader takes what the calendar reads, within the years that a true clock can show and no more than a
  // day ahead of the device.
  const ManualClock device;
  const DateTime buildDay = device.BuildDay();
  const auto taken = ReadServerTime(input, device);
  Require(!taken || taken == moment, "a moment is taken as it reads");
  Require(!taken || (*taken >= buildDay.AddDays(-1) && taken->Year() <= buildDay.Year() + 50),
          "a moment taken lies within the years after the build");
  Require(!taken || *taken <= device.Now().AddDays(1),
          "a moment taken lies at most a day ahead of the device");
  if (!moment) return;
  Require(DateTime::Parse(moment->ToString()) == moment, "a moment reads back from its text");

  // The last piece plays the saved difference from the device's clock, which is added to every reply.
  const DateTime shifted = moment->AddSeconds(ParseNumber<double>(pieces.back()).value_or(0));
  Require(shifted.Year() >= 1 && shifted.Year() <= 9999, "a moment stays in the calendar");
  Require(DateTime::FromTicksText(shifted.TicksText()) == shifted, "a moment reads back from the save");
  Require((shifted - shifted.Date()).WholeSeconds() < kSecondsPerDay, "a moment lies within its day");
}
