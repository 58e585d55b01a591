#include "engine/layout/placeholders.h"

#include <cmath>

#include "engine/core/error.h"
#include "engine/core/parse_value.h"

namespace torvane {
namespace {

class Calculator {
 public:
  Calculator(std::string_view formula, const Variables& variables) : rest(formula), variables(variables) {}

  double Result() {
    const double value = Sum();
    if (!Trim(rest).empty()) throw Error("cannot read \"{}\"", rest);
    return value;
  }

 private:
  bool Take(char sign) {
    rest = Trim(rest);
    if (!rest.starts_with(sign)) return false;
    rest.remove_prefix(1);
    return true;
  }

  double Sum() {
    for (double value = Product();;) {
      if (Take('+')) {
        value += Product();
      } else if (Take('-')) {
        value -= Product();
      } else {
        return value;
      }
    }
  }

  double Product() {
    for (double value = Factor();;) {
      if (Take('*')) {
        value *= Factor();
      } else if (Take('/')) {
        value /= Factor();
      } else if (Take('\\')) {
        value = std::floor(value / Factor());
      } else if (Take('%')) {
        value = std::fmod(value, Factor());
      } else {
        return value;
      }
    }
  }

  double Factor() {
    if (Take('-')) return -Factor();
    if (Take('(')) {
      const double value = Sum();
      if (!Take(')')) throw Error("a bracket is not closed");
      return value;
    }
    const std::string_view word = rest.substr(0, rest.find_first_of(" +-*/\\%()"));
    rest.remove_prefix(word.size());
    if (const auto number = ParseNumber<double>(word)) return *number;
    const bool hasAxis = word.ends_with(".x") || word.ends_with(".y");
    const auto variable = variables.find(word.substr(0, word.size() - (hasAxis ? 2 : 0)));
    if (variable == variables.end()) throw Error("unknown variable \"{}\"", word);
    return hasAxis ? Parsed<Vec2>(variable->second)[word.back() - 'x'] : Parsed<float>(variable->second);
  }

  std::string_view rest;
  const Variables& variables;
};

}  // namespace

std::string FillPlaceholders(std::string_view text, const Variables& variables) {
  std::string filled;
  for (size_t open; (open = text.find('{')) != text.npos;) {
    const size_t close = text.find('}', open);
    if (close == text.npos) throw Error("\"{}\" lacks its closing brace", text);
    const std::string_view inside = text.substr(open + 1, close - open - 1);
    const auto variable = variables.find(inside);
    filled += text.substr(0, open);
    filled += variable != variables.end() ? variable->second
                                          : fmt::format("{:g}", Calculator(inside, variables).Result() + 0.0);
    text.remove_prefix(close + 1);
  }
  return filled.append(text);
}

}  // namespace torvane
