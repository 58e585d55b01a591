/*
 * Parses text files of one record per line through a callback that pulls typed fields. A bad field
 * does not throw: it marks the record and yields a stand-by value, so the callback can run to its
 * end. ReadRecords checks the mark after each line and stops at the first bad one.
 */
#include "farm/record_file.h"

#include "engine/core/text.h"

namespace torvane {
namespace {

constexpr size_t kLongestRecord = 160;

}  // namespace

RecordFields::RecordFields(std::string_view line) : fields(Words(line)) {}

std::string_view RecordFields::Word() {
  if (next < fields.size()) return fields[next++];
  spoiled = true;
  return {};
}

int RecordFields::Whole(int min, int max) {
  const auto value = ParseNumber<int>(Word());
  if (value && *value >= min && *value <= max) return *value;
  spoiled = true;
  return min;
}

float RecordFields::Real() {
  const auto value = ParseNumber<float>(Word());
  // NaN fails this comparison as well, so it spoils the record.
  if (value && *value >= 0) return *value;
  spoiled = true;
  return 0;
}

bool ReadRecords(std::string_view text, size_t mostRecords, const std::function<void(RecordFields&)>& read) {
  if (text.size() > mostRecords * kLongestRecord) return false;
  auto lines = Split(text, '\n');
  // A final newline leaves an empty last piece; anything else there is a line that was cut off.
  if (!lines.back().empty()) return false;
  lines.pop_back();
  if (lines.size() > mostRecords) return false;
  for (const std::string_view line : lines) {
    RecordFields fields(line);
    read(fields);
    if (!fields.IsSound()) return false;
  }
  return true;
}

}  // namespace torvane
