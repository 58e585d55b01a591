#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/audio/sound_output.h"

namespace torvane {

/// Plays through the device's speakers, or stays silent when it has none.
class MixerSoundOutput final : public SoundOutput {
 public:
  /// Opening the device can take a tenth of a second, which a program may rather spend after its first
  /// frame. Until then effects are silent, and the music and what was set for it wait for the device.
  enum class Opening { now, later };

  explicit MixerSoundOutput(std::string folder, Opening opening = Opening::now);
  ~MixerSoundOutput() override;

  /// Opens the device unless that was tried already.
  void Open();

  bool PlayOneShot(std::string_view clip, float volume = 1, int source = 0) override;
  void Stop(int source) override;
  bool PlayMusic(std::string_view clip) override;
  void SetMusicVolume(float volume) override;
  void SetPaused(bool paused) override;

 private:
  struct Device;

  /// Empty when there is no sound device, or not yet.
  std::unique_ptr<Device> device;
  bool tried = false;
  /// What was asked for before the device was open; the music until it is also resumed.
  std::string music;
  std::optional<float> musicVolume;
  bool paused = false;
};

}  // namespace torvane
