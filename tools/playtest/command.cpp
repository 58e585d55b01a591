/*
 * Keeps the table of script commands and runs lines against it. Command objects fill the table
 * through their constructors; RunCommand splits a line into words, finds the function and passes
 * it the words after the name.
 */
#include "playtest/command.h"

#include <functional>
#include <iomanip>
#include <map>
#include <sstream>

#include "playtest/session.h"

namespace torvane {
namespace {

auto& Commands() {
  // Built on first use, because Command objects in other source files may be constructed in any
  // order.
  static std::map<std::string, std::function<std::string(Session&, const Arguments&)>, std::less<>> commands;
  return commands;
}

std::vector<std::string> Tokenize(std::string_view line) {
  std::istringstream stream{std::string(line)};
  std::vector<std::string> words;
  // A `#` starts a comment only where a word would begin, so `a#b` stays one word.
  for (std::string word; (stream >> std::ws).peek() != '#' && stream >> std::quoted(word);)
    words.push_back(word);
  return words;
}

}  // namespace

std::string Arguments::From(size_t index) const {
  std::string text;
  for (size_t i = index; i < words.size(); ++i) text += (i > index ? " " : "") + words[i];
  return text;
}

Command::Command(std::string_view name, std::string (*function)(Session&, const Arguments&)) {
  // If a name is registered twice, emplace keeps the first function.
  Commands().emplace(name, function);
}

Command::Command(std::string_view name, void (*function)(Session&, const Arguments&)) {
  Commands().emplace(name, [function](Session& session, const Arguments& arguments) {
    function(session, arguments);
    return std::string();
  });
}

bool HoldsCommand(std::string_view line) {
  return !Tokenize(line).empty();
}

std::string RunCommand(Session& session, std::string_view line) {
  const std::vector<std::string> words = Tokenize(line);
  if (words.empty()) return {};
  // Two-word names go first: `print table` is looked up whole, and only then as `print` with the
  // argument `table`.
  auto command = words.size() > 1 ? Commands().find(words[0] + " " + words[1]) : Commands().end();
  const int nameLength = command == Commands().end() ? 1 : 2;
  if (nameLength == 1) command = Commands().find(words[0]);
  if (command == Commands().end()) throw Error("unknown command: {}", Trim(line));
  std::string result = command->second(session, Arguments({words.begin() + nameLength, words.end()}));
  session.ThrowCaughtErrors();
  return result;
}

}  // namespace torvane
