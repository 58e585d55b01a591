#include "engine/audio/mixer_sound_output.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <span>
#include <thread>
#include <utility>
#include <vector>

#include "engine/audio/limiter.h"
#include "engine/core/late_library.h"
#include "engine/core/log.h"
#include "engine/core/math.h"

namespace torvane {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
/// A tap is heard a buffer later, at most. 17 ms is the shortest that a desktop whose cores are all busy
/// plays without a dropout: 512 frames drop out there, 1024 are heard 10 ms later.
constexpr int kBufferFrames = 768;
constexpr int kVoices = 48;
/// About nine seconds of decoded effects.
constexpr size_t kMostClipBytes = 3 << 20;

LateLibrary mixer("libSDL2_mixer-2.0.so.0");
TORVANE_LATE_FUNCTION(mixer, Mix_OpenAudioDevice);
TORVANE_LATE_FUNCTION(mixer, Mix_CloseAudio);
TORVANE_LATE_FUNCTION(mixer, Mix_Quit);
TORVANE_LATE_FUNCTION(mixer, Mix_AllocateChannels);
TORVANE_LATE_FUNCTION(mixer, Mix_SetPostMix);
TORVANE_LATE_FUNCTION(mixer, Mix_LoadWAV);
TORVANE_LATE_FUNCTION(mixer, Mix_FreeChunk);
TORVANE_LATE_FUNCTION(mixer, Mix_LoadMUS);
TORVANE_LATE_FUNCTION(mixer, Mix_FreeMusic);
TORVANE_LATE_FUNCTION(mixer, Mix_PlayChannel);
TORVANE_LATE_FUNCTION(mixer, Mix_PlayMusic);
TORVANE_LATE_FUNCTION(mixer, Mix_FadeOutChannel);
TORVANE_LATE_FUNCTION(mixer, Mix_Playing);
TORVANE_LATE_FUNCTION(mixer, Mix_GetChunk);
TORVANE_LATE_FUNCTION(mixer, Mix_GroupAvailable);
TORVANE_LATE_FUNCTION(mixer, Mix_GroupOldest);
TORVANE_LATE_FUNCTION(mixer, Mix_Volume);
TORVANE_LATE_FUNCTION(mixer, Mix_VolumeMusic);
TORVANE_LATE_FUNCTION(mixer, Mix_Pause);
TORVANE_LATE_FUNCTION(mixer, Mix_Resume);
TORVANE_LATE_FUNCTION(mixer, Mix_PauseMusic);
TORVANE_LATE_FUNCTION(mixer, Mix_ResumeMusic);

void FreeChunk(Mix_Chunk* chunk) {
  Mix_FreeChunk(chunk);
}

void FreeMusic(Mix_Music* music) {
  Mix_FreeMusic(music);
}

std::span<float> AsSamples(Uint8* bytes, std::size_t length) {
  return {reinterpret_cast<float*>(bytes), length / sizeof(float)};
}

int MixerVolume(float volume) {
  return static_cast<int>(std::lround(Clamp01(volume) * MIX_MAX_VOLUME));
}

/// The mixer can only turn a clip down. So each is kept as loud as it can be, and `level` is the volume
/// that gives back what the file holds: the way from there up to 1 is the room for amplifying.
struct Clip {
  struct Shot {
    float volume;
    int source;
  };

  std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> chunk{nullptr, FreeChunk};
  float level = 0;
  unsigned lastShot = 0;
  /// While the decoder has it, the shots that wait for it.
  bool decoding = false;
  std::vector<Shot> waiting;
};

Clip LoadClip(const std::string& path) {
  Clip clip;
  clip.chunk.reset(Mix_LoadWAV(path.c_str()));
  if (!clip.chunk) {
    LogWarning("{}: {}", path, Mix_GetError());
    return clip;
  }
  const auto samples = AsSamples(clip.chunk->abuf, clip.chunk->alen);
  for (const float sample : samples) clip.level = std::max(clip.level, std::abs(sample) / Limiter::kCeiling);
  if (clip.level > 0) {
    for (float& sample : samples) sample /= clip.level;
  }
  return clip;
}

bool IsPlaying(const Clip& clip) {
  for (int voice = 0; voice < kVoices; ++voice) {
    if (Mix_Playing(voice) && Mix_GetChunk(voice) == clip.chunk.get()) return true;
  }
  return false;
}

}  // namespace

/// Decoding a long clip takes longer than a frame, so clips are decoded on a thread of their own, and played
/// from there as soon as they are. The mixer's own calls lock the sound device.
struct MixerSoundOutput::Device {
  Device() : decoder([this](std::stop_token stop) { Decode(stop); }) {}

  /// Drops the clips unused for longest, as far as they are silent. With `mutex` held.
  void MakeRoom() {
    const auto bytesOf = [](const Clip& clip) { return clip.chunk ? clip.chunk->alen : 0; };
    size_t bytes = 0;
    for (const auto& [name, clip] : clips) bytes += bytesOf(clip);
    while (bytes > kMostClipBytes) {
      const auto oldest = std::ranges::min_element(
          clips, {}, [](const auto& entry) { return entry.second.decoding ? ~0u : entry.second.lastShot; });
      if (oldest->second.decoding || IsPlaying(oldest->second)) return;
      bytes -= bytesOf(oldest->second);
      clips.erase(oldest);
    }
  }

  /// With `mutex` held.
  void Start(const Clip& clip, Clip::Shot shot) {
    constexpr int kAllVoices = -1;
    int voice = Mix_GroupAvailable(kAllVoices);
    if (voice < 0) voice = std::max(Mix_GroupOldest(kAllVoices), 0);
    voiceSources[voice] = shot.source;
    Mix_Volume(voice, std::max(MixerVolume(clip.level * shot.volume), 1));
    Mix_PlayChannel(voice, clip.chunk.get(), 0);
  }

  void Decode(std::stop_token stop) {
    std::unique_lock lock(mutex);
    while (wake.wait(lock, stop, [this] { return !queue.empty(); })) {
      const auto [name, path] = queue.front();
      lock.unlock();
      Clip decoded = LoadClip(path);
      lock.lock();
      queue.pop_front();
      const auto found = clips.find(name);
      if (found == clips.end()) continue;
      Clip& clip = found->second;
      clip.chunk = std::move(decoded.chunk);
      clip.level = decoded.level;
      clip.decoding = false;
      // What was asked for while the app was away is not heard when it comes back.
      for (const Clip::Shot shot : std::exchange(clip.waiting, {})) {
        if (clip.chunk && !paused) Start(clip, shot);
      }
      MakeRoom();
    }
  }

  std::mutex mutex;
  unsigned shots = 0;
  std::map<std::string, Clip, std::less<>> clips;
  std::array<int, kVoices> voiceSources{};
  bool paused = false;
  std::unique_ptr<Mix_Music, void (*)(Mix_Music*)> music{nullptr, FreeMusic};
  Limiter limiter;

  /// The names and files of the clips to decode, in turn.
  std::deque<std::pair<std::string, std::string>> queue;
  std::condition_variable_any wake;
  /// Last, so that it stops before what it uses goes.
  std::jthread decoder;
};

MixerSoundOutput::MixerSoundOutput(std::string folder, Opening opening) : SoundOutput(std::move(folder)) {
  mixer.Expect();
  if (opening == Opening::now) Open();
}

void MixerSoundOutput::Open() {
  if (std::exchange(tried, true)) return;
  if (!mixer.Open()) {
    LogWarning("playing without sound: {}", mixer.Failure());
    return;
  }
  const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  // Float samples let the mix pass full scale unharmed on its way to the limiter.
  if (!started || Mix_OpenAudioDevice(kSampleRate, AUDIO_F32SYS, kStereo, kBufferFrames, nullptr, 0) != 0) {
    LogWarning("playing without sound: {}", SDL_GetError());
    if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  device = std::make_unique<Device>();
  Mix_AllocateChannels(kVoices);
  const auto limit = [](void* limiter, Uint8* bytes, int length) {
    static_cast<Limiter*>(limiter)->Process(AsSamples(bytes, length));
  };
  Mix_SetPostMix(limit, &device->limiter);
  if (musicVolume) SetMusicVolume(*musicVolume);
  // Music started and then paused could be heard for a moment in between.
  SetPaused(paused);
}

MixerSoundOutput::~MixerSoundOutput() {
  if (!device) return;
  Mix_SetPostMix(nullptr, nullptr);
  device.reset();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerSoundOutput::PlayOneShot(std::string_view name, float volume, int source) {
  if (!device) return HasClip(name);
  std::scoped_lock lock(device->mutex);
  auto found = device->clips.find(name);
  if (found == device->clips.end()) {
    device->MakeRoom();
    found = device->clips.emplace(name, Clip()).first;
    // A clip that is not there is remembered as such.
    if (HasClip(name)) {
      found->second.decoding = true;
      device->queue.emplace_back(name, ClipPath(name));
      device->wake.notify_one();
    }
  }
  Clip& clip = found->second;
  clip.lastShot = ++device->shots;
  if (clip.decoding) {
    if (volume > 0) clip.waiting.push_back({volume, source});
    return true;
  }
  if (!clip.chunk) return false;
  if (volume > 0) device->Start(clip, {volume, source});
  return true;
}

void MixerSoundOutput::Stop(int source) {
  if (!device) return;
  std::scoped_lock lock(device->mutex);
  for (auto& [name, clip] : device->clips)
    std::erase_if(clip.waiting, [&](auto shot) { return shot.source == source; });
  // A sound cut off in mid-wave clicks.
  constexpr int kFadeMilliseconds = 60;
  for (int voice = 0; voice < kVoices; ++voice) {
    if (device->voiceSources[voice] == source) Mix_FadeOutChannel(voice, kFadeMilliseconds);
  }
}

bool MixerSoundOutput::PlayMusic(std::string_view clip) {
  // Before the device is open, and while it stays paused from then, the music waits.
  music = tried ? "" : clip;
  if (!device) return HasClip(clip);
  constexpr int kForever = -1;
  device->music.reset(Mix_LoadMUS(ClipPath(clip).c_str()));
  if (device->music && Mix_PlayMusic(device->music.get(), kForever) == 0) return true;
  LogWarning("{}: {}", ClipPath(clip), Mix_GetError());
  return false;
}

void MixerSoundOutput::SetMusicVolume(float volume) {
  if (!tried) musicVolume = volume;
  if (device) Mix_VolumeMusic(MixerVolume(volume));
}

void MixerSoundOutput::SetPaused(bool pause) {
  if (!tried) paused = pause;
  if (!device) return;
  {
    std::scoped_lock lock(device->mutex);
    device->paused = pause;
  }
  if (pause) {
    Mix_Pause(-1);
    Mix_PauseMusic();
  } else {
    Mix_Resume(-1);
    Mix_ResumeMusic();
    if (!music.empty()) PlayMusic(std::exchange(music, {}));
  }
}

}  // namespace torvane
