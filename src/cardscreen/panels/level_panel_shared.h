#pragma once

#include <string>
#include <string_view>

namespace torvane {

class Label;

/// "Level 12", in the current language.
std::string LevelTitle(int level);
/// Writes that of the current level.
void ShowLevelTitle(Label& label);

/// Asks for a rewarded video that pays `bonusType`, and reports from where.
void RequestVideo(int bonusType, std::string_view placement);

}  // namespace torvane
