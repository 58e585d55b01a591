#pragma once

#include <sys/types.h>

#include <string_view>
#include <vector>

#include "engine/scene/transform.h"

namespace torvane {

/// Each of these measures and prints one group of figures, and wants a process of its own: what another
/// has left in the caches would flatter it.
void MeasureLaunch();
void MeasureMinimised();
void MeasureBusyScreens();
void MeasureFirstOpenings();
void MeasureMemory();
void MeasureGrowth();
void MeasureDrawing();
/// Of the screens whose names hold the word.
void MeasureDrawing(std::string_view word);
/// Bytes written to the save untouched and in play, and what opening the save and taking a copy cost.
void MeasureSaving();
/// How loud the effects of a level played stand over the music, and what playing one costs the frame.
void MeasureSound();
/// What MeasureDrawing runs in a process of its own: reaches a screen on a save of that level (0 for a fresh
/// one) by a playtest script, shows it in a real window of that size, and reports the window, where the
/// steady changes lie, and the frames drawn and their overdraw.
void ShowScreen(int level, std::string_view script, Vec2 size);

enum class Bound { AtMost, AtLeast };

/// One row of the table.
void Report(std::string_view figure, double value, std::string_view unit, Bound bound, double goal);
/// A line below the last row.
void Remark(std::string_view text);

double ClockMilliseconds(clockid_t clock);
double WallMilliseconds();
/// Processor time of the calling thread, which other programs on the machine hardly change.
double ThreadMilliseconds();
double ResidentMegabytes(pid_t process);
/// `share` is from 0 to 1.
double Percentile(std::vector<double> values, double share);

}  // namespace torvane
