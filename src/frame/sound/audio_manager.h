#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "frame/singleton.h"
#include "frame/sound/sound_name.h"

namespace torvane {

/// The player's two switches: saved floats, 1 (the default) for on and 0 for off.
inline constexpr std::string_view kMusicKey = "Music";
inline constexpr std::string_view kSoundKey = "Sound";

/// Plays every sound of the game and keeps the music going. The first one to wake is the instance.
class AudioManager : public MonoSingleton<AudioManager> {
 public:
  void Bind(Binder& bind) override;
  void OnWake() override;

  /// Call after the music switch has changed.
  void ChangeBGMVolume();

  void PlaySound(SoundName soundName);
  /// Plays any clip of assets/sounds by its case-sensitive name.
  void PlayEffect(std::string_view audioName);
  /// Like PlayEffect, for a long sound that StopEffectToStop cuts short.
  void PlayEffectToStop(std::string_view audioName);
  void StopEffectToStop();

  /// The volume scale at which PlaySound plays that member.
  static float VolumeFactor(SoundName soundName);

 private:
  /// The clip to loop.
  std::string music = "music";
  /// Counts the ordinary effects, which take turns on their sources.
  unsigned index = 0;
  /// The frame whose tap has been answered with the click.
  std::int64_t clickFrame = -1;

  /// One tap can run several handlers that each answer it with the click, and the same sample started
  /// twice at once is only twice as loud: a frame has one click.
  bool IsSecondClick(std::string_view clip);
};

}  // namespace torvane
