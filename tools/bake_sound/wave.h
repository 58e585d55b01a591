#pragma once

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

namespace torvane {

inline constexpr int kSampleRate = 44100;

inline std::size_t SampleCount(double seconds) {
  return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

inline float GainOf(float decibels) {
  return std::pow(10.0f, decibels / 20);
}

struct StereoSample {
  float left = 0;
  float right = 0;
};

using Wave = std::vector<StereoSample>;

float Peak(const Wave& wave);

/// The level in dB of the loudest tenth of a second, weighted roughly as the ear weighs it. Broadcast
/// meters average over longer than a click lasts.
float Loudness(const Wave& wave);

/// Loudness as a broadcast meter reads it, in LUFS: the loudest 0.4 s ("momentary"), and the whole wave with
/// its quiet stretches left out ("integrated"). A clip that lasts less than the window counts as standing in
/// silence.
float MomentaryLoudness(const Wave& wave);
float IntegratedLoudness(const Wave& wave);

void Amplify(Wave& wave, float gain);

/// Adds `source` from sample `start` on, `semitones` higher (and so shorter) and panned from -1 to 1.
void MixInto(Wave& mix, const Wave& source, std::size_t start, float gain, float semitones, float pan);

/// Adds the echo of the small wooden hall in which all the game's sounds stand.
void AddRoom(Wave& wave, float amount);

/// Cuts off the inaudible end and fades what is left into silence.
void TrimTail(Wave& wave);

/// Folds whatever rings past `length` onto the start, so that the wave repeats without a seam.
void FoldIntoLoop(Wave& wave, std::size_t length);

Wave ReadOgg(const std::string& path);
void WriteOgg(const std::string& path, const Wave& wave);

}  // namespace torvane
