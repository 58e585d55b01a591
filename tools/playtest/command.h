#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/error.h"
#include "engine/core/parse_value.h"

namespace torvane {

class Session;

/// The words of a command after its name.
class Arguments {
 public:
  explicit Arguments(std::vector<std::string> words) : words(std::move(words)) {}

  size_t Count() const { return words.size(); }
  template <class T = std::string>
  T At(size_t index) const {
    if (index >= words.size()) throw Error("argument {} is missing", index + 1);
    return Parsed<T>(words[index]);
  }
  /// The words from that one on, joined by blanks.
  std::string From(size_t index) const;

 private:
  std::vector<std::string> words;
};

/// Adds a command for as long as the program runs; define one at namespace scope. The name is one word
/// or two ("print table"). The function throws an Error, or gives the JSON to print after "ok", if any.
struct Command {
  Command(std::string_view name, std::string (*function)(Session&, const Arguments&));
  Command(std::string_view name, void (*function)(Session&, const Arguments&));
};

/// Runs one line of a script. Double quotes keep blanks and `#` in a word.
std::string RunCommand(Session& session, std::string_view line);

/// Whether the line holds more than blanks and a comment.
bool HoldsCommand(std::string_view line);

}  // namespace torvane
