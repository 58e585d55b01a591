#pragma once

#include <cstdint>

namespace torvane {

/// A wait counts as over this many seconds early, so that rounding never costs it a frame.
inline constexpr double kTimeSlack = 1e-4;

inline constexpr float kPhysicsStep = 0.02f;

/// The length of the current frame in seconds.
float FrameTime();

/// Seconds of frames since launch, the current one included.
double RunTime();

std::int64_t FrameNumber();

/// For the App.
void BeginFrame(float seconds);

}  // namespace torvane
