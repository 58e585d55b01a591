#include "engine/core/text.h"
#include "engine/time/date_time.h"
#include "fuzz.h"

void torvane::Fuzz(std::string_view input) {
  const auto pieces = Split(input, '*');
  const auto moment = DateTime::Parse(pieces.front());
  if (!moment) return;
  Require(DateTime::Parse(moment->ToString()) == moment, "a moment reads back from its text");

  // The last piece plays the saved difference from the device's clock, which is added to every reply.
  const DateTime shifted = moment->AddSeconds(ParseNumber<double>(pieces.back()).value_or(0));
  Require(shifted.Year() >= 1 && shifted.Year() <= 9999, "a moment stays in the calendar");
  Require(DateTime::FromTicksText(shifted.TicksText()) == shifted, "a moment reads back from the save");
  Require((shifted - shifted.Date()).WholeSeconds() < kSecondsPerDay, "a moment lies within its day");
}
