/*
 * Holds the frame clock against which delayed calls and routine waits are measured; BeginFrame
 * moves it on.
 */
#include "engine/time/frame_time.h"

#include <algorithm>

#include "engine/core/app_local.h"

namespace torvane {
namespace {

constexpr float kLongestFrame = 1.0f / 3;

struct Frames {
  float length = 0;
  double total = 0;
  std::int64_t count = 0;
};

AppLocal<Frames> frames;

}  // namespace

float FrameTime() {
  return frames->length;
}

double RunTime() {
  return frames->total;
}

std::int64_t FrameNumber() {
  return frames->count;
}

void BeginFrame(float seconds) {
  // A stall of two seconds counts as a third of one, and RunTime() never runs backwards.
  frames->length = std::clamp(seconds, 0.0f, kLongestFrame);
  frames->total += frames->length;
  ++frames->count;
}

}  // namespace torvane
