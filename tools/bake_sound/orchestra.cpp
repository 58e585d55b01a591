#include "bake_sound/orchestra.h"

#include <fluidsynth.h>

#include <algorithm>
#include <memory>

#include "engine/core/error.h"

namespace torvane {
namespace {

constexpr double kReleaseTime = 1.5;
constexpr float kLooseTiming = 0.014f;
constexpr float kLooseTouch = 8;
constexpr float kDownbeatAccent = 7;
// Notes take turns on several channels, so that ending one never cuts off a later one on the same key.
// The tenth channel would be the drums.
constexpr int kChannels = 9;

struct KeyEvent {
  std::size_t sample;
  int channel;
  int key;
  /// 0 lets the key go.
  int velocity;
};

std::vector<KeyEvent> Perform(const Phrase& phrase, Jitter& jitter) {
  std::vector<KeyEvent> events;
  int channel = 0;
  for (const Note& note : phrase.notes) {
    const double start =
        double{phrase.step} * note.firstStep + (jitter.Next() + 1) * kLooseTiming * phrase.loose;
    const double end = start + double{phrase.step} * note.steps + phrase.ring;
    const bool downbeat = phrase.stepsPerBar > 0 && note.firstStep % phrase.stepsPerBar == 0;
    const float stress = jitter.Next() * kLooseTouch * phrase.loose + (downbeat ? kDownbeatAccent : 0);
    const int velocity = std::clamp(phrase.touch + static_cast<int>(stress), 1, 127);
    events.push_back({SampleCount(start), channel, note.key, velocity});
    events.push_back({SampleCount(end), channel, note.key, 0});
    channel = (channel + 1) % kChannels;
  }
  std::ranges::stable_sort(events, {}, &KeyEvent::sample);
  return events;
}

}  // namespace

Wave Orchestra::Play(const Phrase& phrase, Jitter& jitter) const {
  // A synthesizer of its own keeps a phrase from depending on what was baked before it. That is cheap
  // because only the samples of the one instrument are loaded.
  const std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings(new_fluid_settings(),
                                                                                     delete_fluid_settings);
  fluid_settings_setnum(settings.get(), "synth.sample-rate", kSampleRate);
  fluid_settings_setint(settings.get(), "synth.dynamic-sample-loading", 1);
  for (const char* unwanted : {"synth.reverb.active", "synth.chorus.active", "synth.lock-memory"}) {
    fluid_settings_setint(settings.get(), unwanted, 0);
  }
  const std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth(new_fluid_synth(settings.get()),
                                                                            delete_fluid_synth);
  const int font = synth ? fluid_synth_sfload(synth.get(), soundFont.c_str(), 0) : FLUID_FAILED;
  for (int channel = 0; channel < kChannels; ++channel) {
    if (font == FLUID_FAILED ||
        fluid_synth_program_select(synth.get(), channel, font, 0, phrase.program) == FLUID_FAILED) {
      throw Error("{}: cannot load instrument {}", soundFont, phrase.program);
    }
  }

  Wave wave;
  const auto renderUpTo = [&](std::size_t end) {
    const std::size_t start = wave.size();
    if (end <= start) return;
    wave.resize(end);
    fluid_synth_write_float(synth.get(), static_cast<int>(end - start), &wave[start], 0, 2, &wave[start], 1,
                            2);
  };
  for (const KeyEvent& event : Perform(phrase, jitter)) {
    renderUpTo(event.sample);
    fluid_synth_noteon(synth.get(), event.channel, event.key, event.velocity);
  }
  renderUpTo(wave.size() + SampleCount(kReleaseTime));
  TrimTail(wave);
  return wave;
}

}  // namespace torvane
