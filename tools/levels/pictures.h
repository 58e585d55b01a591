#pragma once

#include <span>

#include "levels/level_file.h"

namespace torvane {

/// An SVG contact sheet of the boards as they lie on the table, each titled with its number and shape.
std::string DrawSheet(std::span<const LevelFile> levels);

/// An SVG plot of the bot's win rate and the number of table cards, level by level.
std::string DrawCurve(std::span<const LevelFile> levels, std::span<const float> winRates);

}  // namespace torvane
