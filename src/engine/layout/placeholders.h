#pragma once

#include <map>
#include <string>
#include <string_view>

namespace torvane {

using Variables = std::map<std::string, std::string, std::less<>>;

/// Replaces each `{name}` by that variable's text and each other `{...}` by the value of its arithmetic:
/// numbers, variables (`size.x` and `size.y` being the first and last word of one), + - * / % and
/// brackets, with `\` for a division rounded down.
std::string FillPlaceholders(std::string_view text, const Variables& variables);

}  // namespace torvane
