#pragma once

namespace torvane {

/// Takes the title away without starting a level.
void SkipTitle();

}  // namespace torvane
