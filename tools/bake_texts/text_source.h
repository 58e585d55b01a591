#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace torvane {

struct TextSource {
  std::string path;
  std::string content;
};

/// A `[name]` line of a text source, and the `label: text` lines below it.
struct SourceBlock {
  struct Entry {
    std::string text;
    std::string where;  ///< "file:line"
  };

  std::string name;
  std::string where;
  std::map<std::string, Entry> entries;

  /// The entries with these labels, in that order. One that is missing, or one more, is an Error.
  std::vector<Entry> Exactly(const std::vector<std::string>& labels) const;
};

/// Throws an Error that names the file and the line.
std::vector<SourceBlock> ParseTextSource(const TextSource& source);

}  // namespace torvane
