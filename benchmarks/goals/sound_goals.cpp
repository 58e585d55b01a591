/*
 * Measures how the effects of a level stand over the music, what playing a clip for the first time
 * costs the frame, and how long a click takes to reach the speakers. The first is worked out
 * without playing anything: a scripted session records which clips it asked for, when and at what
 * volume, and they are mixed here at those times. The second asks a real mixer for one clip after
 * another. The third records a sound server's output on a second thread, and where that is not
 * possible it leaves a remark instead of figures.
 */
#include <fmt/core.h>
#include <signal.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <thread>

#include "app/environment.h"
#include "bake_sound/wave.h"
#include "engine/audio/limiter.h"
#include "engine/audio/mixer_sound_output.h"
#include "engine/core/files.h"
#include "engine/core/sound_file.h"
#include "engine/time/frame_time.h"
#include "goal.h"
#include "tour.h"

namespace torvane {
namespace {

constexpr float kMusicVolume = 0.8f;

/// The sounds that answer a tap at once, and the deal's landing cards, which come one every 0.05 s.
const std::set<std::string, std::less<>> kAnswersToATap = {
    "button_taped", "PickTableCard", "PickHandCard", "CantPickCard", "item_select", "UseTool",
    "harvest",      "PanelEnter",    "PanelExit",    "dailog_enter", "dailog_exit", "CardAniDone"};

constexpr std::string_view kLanding = "CardAniDone";
/// Landings closer together than this are one deal.
constexpr double kDealGap = 0.2;

double Decibels(double gain) {
  // Half the gain is about -6 dB. The floor makes silence -200 dB instead of minus infinity.
  return 20 * std::log10(std::max(gain, 1e-10));
}

/// What the mixer makes of a clip: a volume above 1 amplifies only until its peak reaches the limiter's
/// ceiling.
float PlayedGain(const Wave& clip, float volume) {
  // A clip that peaks at 0.5 gets at most twice the ceiling as its gain, whatever the volume asked
  // for. The floor of 1e-6 keeps a silent clip from dividing by zero.
  return std::min(volume, Limiter::kCeiling / std::max(Peak(clip), 1e-6f));
}

// Reads a clip when it is first asked for and keeps it. The references handed out stay valid while
// further clips are loaded, because a std::map does not move its entries.
class Clips {
 public:
  const Wave& operator[](const std::string& name) {
    auto found = waves.find(name);
    if (found == waves.end())
      found = waves.emplace(name, ReadOgg(FindAssetDir() + "/sounds/" + SoundFileName(name))).first;
    return found->second;
  }

 private:
  std::map<std::string, Wave> waves;
};

// What lies past the end of the wave stays silent, so the slice has the full length asked for.
Wave Slice(const Wave& wave, std::size_t start, std::size_t length) {
  Wave slice(length);
  for (std::size_t i = 0; i < length && start + i < wave.size(); ++i) slice[i] = wave[start + i];
  return slice;
}

/// Plays a level from the home screen to the map, with taps on the way, and mixes what it played as the
/// mixer would, effects apart from the music under them.
void MeasureMix() {
  constexpr int kLevel = 20;
  Session session;
  PrepareSave(session, kLevel);
  Play(session,
       fmt::format("launch\nhome\ndismiss\ntap OnButtonFlowersTaped\nwait 2\ndismiss\ntap OnButtonHomeTaped\n"
                   "wait 1\ntap OnButtonMenuTaped\nwait 1\ndismiss\ndeal {}\nsolve",
                   kLevel));
  // The sample at which the level was won, from which the last remark takes its own peak.
  const std::size_t won = SampleCount(RunTime());
  Play(session, "wait 6\ntap OnButtonToMapTaped\nwait 6");
  const std::vector<RecordingSoundOutput::Shot> shots = std::exchange(session.sound.played, {});

  Clips clips;
  // A copy, since Amplify would otherwise change the clip that the cache holds.
  Wave music = clips["music"];
  Amplify(music, kMusicVolume);
  // The loudness of the whole track is the yardstick for the answers to a tap. The count of
  // effects under the music uses the passage that sounds at that moment instead.
  const float bed = IntegratedLoudness(music);
  Wave effects, landings;
  for (const auto& shot : shots) {
    const Wave& clip = clips[shot.clip];
    const float gain = PlayedGain(clip, shot.volume);
    MixInto(effects, clip, SampleCount(shot.at), gain, 0, 0);
    // Landing cards also get a track of their own, because those of one deal overlap and are
    // judged by their sum.
    if (shot.clip == kLanding) MixInto(landings, clip, SampleCount(shot.at), gain, 0, 0);
  }
  Wave mix = effects;
  // The mix lasts as long as the effects, and the music starts over when it ends: with a track of
  // 60 s, second 70 gets its second 10.
  for (std::size_t i = 0; i < mix.size(); ++i) {
    mix[i].left += music[i % music.size()].left;
    mix[i].right += music[i % music.size()].right;
  }

  // Each effect by its first 0.4 s, against the music of those 0.4 s; a deal's cards together.
  const std::size_t window = SampleCount(0.4);
  float quietestAnswer = 99;
  std::string quietest;
  int under = 0, played = 0;
  // Before any real time by more than the gap, so that even a landing at 0 s opens a deal.
  double lastLanding = -1;
  for (const auto& shot : shots) {
    if (shot.volume <= 0) continue;
    const std::size_t start = SampleCount(shot.at);
    float loudness = 0;
    if (shot.clip == kLanding) {
      // The exchange moves the time on even for a skipped card, so the gap is measured from the
      // card before. Landings at 1.00, 1.05 and 1.10 s count once, and one at 1.40 s opens the
      // next deal.
      if (shot.at - std::exchange(lastLanding, shot.at) < kDealGap) continue;
      loudness = MomentaryLoudness(Slice(landings, start, window));
    } else {
      // Amplified as a copy and judged by itself, so that other effects sounding at the same time
      // do not lift it.
      Wave alone = clips[shot.clip];
      Amplify(alone, PlayedGain(alone, shot.volume));
      loudness = MomentaryLoudness(alone);
    }
    ++played;
    under += loudness < MomentaryLoudness(Slice(music, start % music.size(), window));
    if (kAnswersToATap.contains(shot.clip) && loudness - bed < quietestAnswer) {
      quietestAnswer = loudness - bed;
      quietest = shot.clip;
    }
  }
  Report(fmt::format("quietest answer to a tap ({}), above the music", quietest), quietestAnswer, "LU",
         Bound::AtLeast, 3);
  Report("effects quieter than the music under them", 100.0 * under / played, "%", Bound::AtMost, 5);
  Remark(fmt::format("music {:.1f} LUFS as played; {} effects over {:.0f} s of play", bed, played,
                     static_cast<double>(mix.size()) / kSampleRate));
  Report("loudest moment of play, before the limiter", Decibels(Peak(mix)), "dBFS", Bound::AtMost, -1);
  // The win can lie beyond the last sample of the mix if no effect follows it; the minimum then
  // gives an empty range instead of one that starts past the end.
  Remark(fmt::format(
      "{:.1f} dBFS once the level is won",
      Decibels(Peak(Wave(mix.begin() + static_cast<std::ptrdiff_t>(std::min(won, mix.size())), mix.end())))));
}

/// The clip of a baked file: "+play+star.ogg" is "PlayStar".
std::string ClipName(std::string_view file) {
  std::string name;
  for (std::size_t i = 0; i < file.size() - std::string_view(".ogg").size(); ++i) {
    // The increment steps over the plus to the letter behind it, and 'p' - 'a' + 'A' makes 'P'.
    name += file[i] == '+' ? static_cast<char>(file[++i] - 'a' + 'A') : file[i];
  }
  return name;
}

/// The frame that plays a clip the mixer does not hold decodes it first.
void MeasureDecoding() {
  MixerSoundOutput mixer(FindAssetDir() + "/sounds");
  std::vector<std::pair<double, std::string>> costs;
  for (const std::string& path : ListFiles(FindAssetDir() + "/sounds", ".ogg")) {
    const std::string name = ClipName(path.substr(path.rfind('/') + 1));
    // The music is played through PlayMusic, not as a one-shot.
    if (name == "music") continue;
    // Thread time leaves out what the mixer does on a thread of its own, so only the caller's
    // share is counted.
    const double start = ThreadMilliseconds();
    mixer.PlayOneShot(name, 0);
    costs.emplace_back(ThreadMilliseconds() - start, name);
  }
  // Dearest first, so that the first entry is the worst case and the middle one the median.
  std::ranges::sort(costs, std::greater{});
  Report(fmt::format("playing a clip not held, {}: the frame's cost", costs[0].second), costs[0].first, "ms",
         Bound::AtMost, 1);
  Remark(fmt::format("median {:.2f} ms over {} clips; the mixer decodes them on a thread of its own",
                     costs[costs.size() / 2].first, costs.size()));
}

/// From asking the mixer for the click to hearing it on the sound server's monitor, which records what
/// its speakers get.
void MeasureTapToSound() {
  if (!std::getenv("PULSE_SERVER")) {
    Remark("no sound server given (PULSE_SERVER): tap to sound is not measured");
    return;
  }
  constexpr int kTaps = 25;
  // On a scale where 1 is full level, this is -40 dBFS.
  constexpr float kHeard = 0.01f;
  // The shell tells the recorder's process, so that it can be stopped.
  std::unique_ptr<FILE, int (*)(FILE*)> monitor(
      popen("echo $$; exec parec --device=@DEFAULT_MONITOR@ --latency-msec=1 --format=float32le --channels=1 "
            "--rate=44100 --raw",
            "r"),
      pclose);
  pid_t recorder = 0;
  // exec replaces the shell but keeps its process number, so the number read here is the
  // recorder's.
  if (!monitor || std::fscanf(monitor.get(), "%d\n", &recorder) != 1) {
    Remark("the sound server's monitor cannot be recorded: tap to sound is not measured");
    return;
  }
  std::atomic<double> heard = -1;
  std::atomic<bool> listening = false;
  std::jthread listener([&] {
    // 64 samples at 44,100 a second are about 1.5 ms, so a click does not wait long for its block
    // to fill.
    std::array<float, 64> samples{};
    for (;;) {
      const size_t count = fread(samples.data(), sizeof(float), samples.size(), monitor.get());
      const double now = WallMilliseconds();
      if (count == 0) return;
      for (size_t i = 0; i < count; ++i) {
        if (listening && std::abs(samples[i]) > kHeard) {
          // The clock was read at the end of the block, so the sample's distance from that end is
          // taken off: index 20 of 64 came 44 samples, or about 1 ms, earlier. Clearing the flag
          // afterwards lets only the first loud sample count.
          heard = now - static_cast<double>(count - i) * 1e3 / kSampleRate;
          listening = false;
        }
      }
    }
  });

  // Set before the mixer is created and put back after the block has destroyed it, so that only
  // this mixer uses the sound server.
  setenv("SDL_AUDIODRIVER", "pulseaudio", true);
  std::vector<double> delays;
  {
    MixerSoundOutput mixer(FindAssetDir() + "/sounds");
    // A silent play first, with a second to settle, keeps the decoding of the clip out of the
    // first delay.
    mixer.PlayOneShot("button_taped", 0);
    std::this_thread::sleep_for(std::chrono::seconds(1));
    std::minstd_rand random(1);
    for (int tap = 0; tap < kTaps; ++tap) {
      // Uneven pauses of 150 to 349 ms keep the clicks from falling into step with the audio
      // buffers; the fixed seed repeats them in each run.
      std::this_thread::sleep_for(std::chrono::milliseconds(150 + random() % 200));
      // Reset before listening starts: the other way round, a click heard in between would be
      // wiped out.
      heard = -1;
      listening = true;
      const double asked = WallMilliseconds();
      mixer.PlayOneShot("button_taped");
      // A click not heard within 500 ms is given up and left out of the delays; the last remark
      // tells how many were heard.
      while (heard < 0 && WallMilliseconds() - asked < 500)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      if (heard >= 0) delays.push_back(heard - asked);
    }
  }
  setenv("SDL_AUDIODRIVER", "dummy", true);
  // With the recorder gone, fread returns 0 and the listener leaves its loop. Without this the
  // join would wait for ever.
  kill(recorder, SIGTERM);
  listener.join();
  if (delays.empty()) {
    Remark("the sound server's monitor heard no click");
    return;
  }
  Report("click asked for to click heard, median", Percentile(delays, 0.5), "ms", Bound::AtMost, 25);
  Report("click asked for to click heard, slowest", Percentile(delays, 1), "ms", Bound::AtMost, 35);
  Remark(fmt::format("{} of {} clicks heard; a frame's wait for the tap comes on top", delays.size(), kTaps));
}

}  // namespace

void MeasureSound() {
  MeasureMix();
  MeasureDecoding();
  MeasureTapToSound();
}

}  // namespace torvane
