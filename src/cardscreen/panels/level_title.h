#pragma once

#include <string>

namespace torvane {

class Label;

/// "Level 12", in the current language.
std::string LevelTitle(int level);
/// Writes that of the current level.
void ShowLevelTitle(Label& label);

}  // namespace torvane
