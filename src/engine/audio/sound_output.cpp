/*
 * Turns clip names into paths below the sound folder, and implements the output that only records.
 * Its play calls store the request before they look for the file, so a missing clip is still kept
 * as played, besides being listed as missing.
 */
#include "engine/audio/sound_output.h"

#include <fmt/core.h>

#include <filesystem>

#include "engine/core/sound_file.h"
#include "engine/time/frame_time.h"

namespace torvane {

bool SoundOutput::HasClip(std::string_view clip) const {
  std::error_code ignored;
  return std::filesystem::is_regular_file(ClipPath(clip), ignored);
}

std::string SoundOutput::ClipPath(std::string_view clip) const {
  return fmt::format("{}/{}", folder, SoundFileName(clip));
}

bool RecordingSoundOutput::PlayOneShot(std::string_view clip, float volume, int source) {
  played.push_back({std::string(clip), volume, source, false, RunTime()});
  return CheckClip(clip);
}

void RecordingSoundOutput::Stop(int source) {
  // Shots that were stopped before stay so, and the default source 0 is matched like any other
  // number.
  for (Shot& shot : played) shot.stopped |= shot.source == source;
}

bool RecordingSoundOutput::PlayMusic(std::string_view clip) {
  music = clip;
  return CheckClip(clip);
}

bool RecordingSoundOutput::CheckClip(std::string_view clip) {
  const bool exists = HasClip(clip);
  if (!exists) missing.emplace_back(clip);
  return exists;
}

}  // namespace torvane
