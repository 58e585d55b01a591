/*
 * Front ends that tie the format string to the types of its arguments, then hand both in
 * type-erased form to the one Log function, which keeps the code made for each set of types small.
 */
#pragma once

#include <fmt/core.h>

#include <string_view>

#include "engine/core/enum.h"

namespace torvane {

TORVANE_ENUM(LogLevel, debug, info, warning, error, off);

void SetLogLevel(LogLevel level);

/// Writes one line to standard error.
void Log(LogLevel level, fmt::string_view format, fmt::format_args args);

template <class... Args>
void LogDebug(fmt::format_string<Args...> format, Args&&... args) {
  // The format arguments only refer to `args`, which live until Log returns.
  Log(LogLevel::debug, format, fmt::make_format_args(args...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::warning, format, fmt::make_format_args(args...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::error, format, fmt::make_format_args(args...));
}

}  // namespace torvane
