#pragma once

/// Has every App call `function` as it starts, before it builds any layout. Goes into a source file.
#define TORVANE_STARTUP(function) \
  [[maybe_unused]] static const bool kStartup##function = ::torvane::RegisterStartup(function)

namespace torvane {

bool RegisterStartup(void (*function)());

/// For the App. The order is not defined.
void RunStartups();

}  // namespace torvane
