/*
 * Sends each sound to a numbered output source and applies the player's two saved switches.
 * Sources 0 to 4 take ordinary effects in turn, 5 is kept for the effect that can be stopped, and
 * 6 for the sounds named in SoundName. PlaySound multiplies its volume by the switch, while
 * effects are skipped unless the switch reads exactly 1.
 */
#include "frame/sound/audio_manager.h"

#include <utility>

#include "engine/app.h"
#include "engine/audio/sound_output.h"
#include "engine/core/log.h"
#include "engine/scene/binder.h"
#include "engine/storage/settings_store.h"
#include "engine/time/frame_time.h"

namespace torvane {
namespace {

constexpr float kMusicVolume = 0.8f;

constexpr int kEffectSources = 5;
constexpr int kStoppableSource = kEffectSources;
constexpr int kSoundSource = kStoppableSource + 1;

SoundOutput& Output() {
  return App::Current().GetServices().sound;
}

float SoundVolume() {
  return Settings().GetFloat(kSoundKey, 1);
}

void Play(std::string_view clip, float volume, int source) {
  // A clip that fails to play leaves only its name in the debug log; the caller is not told.
  if (!Output().PlayOneShot(clip, volume, source)) LogDebug("{}", clip);
}

}  // namespace

TORVANE_COMPONENT(AudioManager);

void AudioManager::Bind(Binder& bind) {
  bind.Field("music", music);
  bind.Handler("PlaySound", &AudioManager::PlaySound).Handler("PlayEffect", &AudioManager::PlayEffect);
}

void AudioManager::OnWake() {
  ChangeBGMVolume();
  // While an instance exists, another one that wakes neither replaces it nor starts the music
  // again.
  if (TryInstance()) return;
  MonoSingleton::OnWake();
  Output().PlayMusic(music);
}

void AudioManager::ChangeBGMVolume() {
  Output().SetMusicVolume(Settings().GetFloat(kMusicKey, 1) * kMusicVolume);
}

void AudioManager::PlaySound(SoundName soundName) {
  if (IsSecondClick(EnumName(soundName))) return;
  Play(EnumName(soundName), SoundVolume() * VolumeFactor(soundName), kSoundSource);
}

void AudioManager::PlayEffect(std::string_view audioName) {
  if (SoundVolume() != 1 || IsSecondClick(audioName)) return;
  // The sources run 0, 1, 2, 3, 4 and back to 0, so a sixth effect reuses the first one's.
  Play(audioName, 1, static_cast<int>(index++ % kEffectSources));
}

void AudioManager::PlayEffectToStop(std::string_view audioName) {
  if (SoundVolume() == 1) Play(audioName, 1, kStoppableSource);
}

void AudioManager::StopEffectToStop() {
  Output().Stop(kStoppableSource);
}

bool AudioManager::IsSecondClick(std::string_view clip) {
  if (clip != EnumName(SoundName::button_taped)) return false;
  // The exchange stores this frame and gives the one before: the first click of frame 120 finds an
  // older frame and plays, the second finds 120 and is dropped.
  return std::exchange(clickFrame, FrameNumber()) == FrameNumber();
}

float AudioManager::VolumeFactor(SoundName soundName) {
  using enum SoundName;
  switch (soundName) {
    case Fertilizer:
    case Knife: return 10;
    case LevelOpen: return 5;
    case PassStar1:
    case PassStar2:
    case PassStar3: return 2.5f;
    case PanelEnter:
    case PanelExit:
    case LevelShowStar: return 2;
    case PassScore: return 0.25f;
    case LevelNext: return 0.2f;
    default: return 1;
  }
}

}  // namespace torvane
