#pragma once

#include <memory>
#include <string>

#include "engine/audio/sound_output.h"

namespace torvane {

/// Plays through the device's speakers, or stays silent when it has none.
class MixerSoundOutput final : public SoundOutput {
 public:
  explicit MixerSoundOutput(std::string folder);
  ~MixerSoundOutput() override;

  bool PlayOneShot(std::string_view clip, float volume = 1, int source = 0) override;
  void Stop(int source) override;
  bool PlayMusic(std::string_view clip) override;
  void SetMusicVolume(float volume) override;
  void SetPaused(bool paused) override;

 private:
  struct Device;

  /// Empty when there is no sound device.
  std::unique_ptr<Device> device;
};

}  // namespace torvane
