/*
 * Sends log lines to standard error through one spdlog logger that is made at first use. A message
 * below the logger's level is dropped before its text is formatted.
 */
#include "engine/core/log.h"

#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

namespace torvane {
namespace {

spdlog::level::level_enum ToSpdlog(LogLevel level) {
  // Indexed by LogLevel, so the order must follow its members: `warning` is 2 and picks `warn`.
  constexpr spdlog::level::level_enum kLevels[] = {
      spdlog::level::debug, spdlog::level::info, spdlog::level::warn, spdlog::level::err, spdlog::level::off};
  return kLevels[Index(level)];
}

spdlog::logger& Logger() {
  static const auto logger = [] {
    auto made = spdlog::stderr_logger_mt("torvane");
    // A warning "x" comes out as "torvane: warning: x".
    made->set_pattern("%n: %l: %v");
    return made;
  }();
  return *logger;
}

}  // namespace

void SetLogLevel(LogLevel level) {
  Logger().set_level(ToSpdlog(level));
}

void Log(LogLevel level, fmt::string_view format, fmt::format_args args) {
  if (Logger().should_log(ToSpdlog(level))) Logger().log(ToSpdlog(level), fmt::vformat(format, args));
}

}  // namespace torvane
