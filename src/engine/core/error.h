#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <string>

namespace torvane {

/// Anything that goes wrong and can be told in one line.
class Error : public std::runtime_error {
 public:
  template <class... Args>
  explicit Error(fmt::format_string<Args...> format, Args&&... args)
      : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

}  // namespace torvane
