#pragma once

#include <string_view>

namespace torvane {

/// Each target defines this. Any exception that leaves it is a finding.
void Fuzz(std::string_view input);

/// Ends the run with a finding unless the promise holds.
void Require(bool holds, const char* promise);

}  // namespace torvane
