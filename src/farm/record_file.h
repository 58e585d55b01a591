#pragma once

#include <functional>
#include <limits>
#include <string_view>
#include <vector>

namespace torvane {

/// Hands out the blank-separated fields of one line, in order. A field that is missing, malformed or out
/// of range spoils the record.
class RecordFields {
 public:
  explicit RecordFields(std::string_view line);

  int Whole(int min = 0, int max = std::numeric_limits<int>::max());
  /// Finite, and not negative.
  float Real();
  std::string_view Word();

  /// Every field was read, and all were sound.
  bool IsSound() const { return !spoiled && next == fields.size(); }

 private:
  std::vector<std::string_view> fields;
  size_t next = 0;
  bool spoiled = false;
};

/// Gives `read` each line of a file of records. False if it is cut short, is too long or holds a spoiled
/// record: the caller then drops what it was given.
bool ReadRecords(std::string_view text, size_t mostRecords, const std::function<void(RecordFields&)>& read);

}  // namespace torvane
