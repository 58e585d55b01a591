/*
 * Builds a clip by mixing its layers dry, adding the room, closing the loop or trimming the tail,
 * and finally setting the level. Dry mixes are cached by name and may use one another, so a part
 * shared by several clips is rendered once. The level comes last because the earlier steps change
 * what is measured.
 */
#include "bake_sound/baker.h"

#include <algorithm>

#include "engine/core/error.h"

namespace torvane {
namespace {

constexpr float kSilence = -100;
/// Leaves room for the encoder's overshoot and for the music underneath.
constexpr float kPeakCeiling = -3;
/// How far a spiky clip may fall short of its loudness to stay under the ceiling.
constexpr float kMostShortfall = 3;
constexpr float kScatterSemitones = 3;
constexpr float kScatterDecibels = 4;

void Place(Wave& mix, const Wave& sound, const Layer& layer, Jitter& jitter) {
  double time = layer.start;
  for (int i = 0; i < layer.times; ++i) {
    // Three repeats give 0, 0.5 and 1. The max keeps a single one from dividing zero by zero.
    const float progress = static_cast<float>(i) / static_cast<float>(std::max(layer.times - 1, 1));
    const auto stray = [&](float most) { return jitter.Next() * layer.scatter * most; };
    const float decibels = layer.decibels.Linear(progress) + stray(kScatterDecibels);
    const float semitones = layer.semitones.Linear(progress) + stray(kScatterSemitones);
    const float pan = std::clamp(layer.pan.Linear(progress) + stray(0.5f), -1.0f, 1.0f);
    MixInto(mix, sound, SampleCount(time), GainOf(decibels), semitones, pan);
    // Without scatter, a gap of 0.1..0.4 over three repeats waits 0.1 and then 0.2, so they start
    // at 0, 0.1 and 0.3 after the layer's start.
    time += layer.gap.Geometric(progress) * (1 + stray(0.6f));
  }
}

}  // namespace

Baker::Baker(Score score, std::string soundFont) : score(std::move(score)), orchestra(std::move(soundFont)) {
  // This must come before any baking, since DryMix and Recipe follow uses recursively and would
  // not return from a cycle. The parameter of the same name has been moved from, hence `this->`.
  CheckUses(this->score);
}

Wave Baker::Bake(const std::string& name) {
  const ScoredClip& clip = score.at(name);
  Wave wave = DryMix(name);
  if (wave.empty()) throw Error("{}: {} is silent", clip.place, name);
  AddRoom(wave, clip.room);
  if (clip.loop > 0) {
    FoldIntoLoop(wave, SampleCount(clip.loop));
  } else {
    TrimTail(wave);
  }

  // The game multiplies by the scale later, so a scale of 2 halves both gains. A scale of 0.5
  // doubles `wanted` but leaves `allowed` alone, because the file itself must also stay under the
  // ceiling.
  const float wanted = GainOf(clip.loudness - Loudness(wave)) / clip.scale;
  const float allowed = GainOf(kPeakCeiling) / Peak(wave) / std::max(clip.scale, 1.0f);
  if (wanted > allowed * GainOf(kMostShortfall)) {
    throw Error("{}: {} would clip at this loudness; lower it or soften the attack", clip.place, name);
  }
  Amplify(wave, std::min(wanted, allowed));
  return wave;
}

// Includes the text of used clips, so that a change in a part also changes the recipe of
// everything built on it.
std::string Baker::Recipe(const std::string& name) const {
  const ScoredClip& clip = score.at(name);
  std::string recipe = clip.text;
  for (const Layer& layer : clip.layers) {
    if (const auto* reuse = std::get_if<Reuse>(&layer.source)) recipe += Recipe(reuse->name);
  }
  return recipe;
}

// The reference stays valid while nested calls add entries, because a std::map does not move its
// elements.
const Wave& Baker::DryMix(const std::string& name) {
  if (const auto known = dryMixes.find(name); known != dryMixes.end()) return known->second;
  std::uint32_t seed = 0;
  // Seeding from the name makes a clip independent of the order of baking: "ab" gives 97 * 31 + 98
  // = 3105, and its layers use 3105, 3106 and so on.
  for (const unsigned char letter : name) seed = seed * 31 + letter;

  Wave mix;
  for (const Layer& layer : score.at(name).layers) {
    Jitter jitter(seed++);
    Wave sound = Render(layer, jitter);
    // Every layer starts out equally loud, so `db` says what is heard whatever the instrument.
    const float loudness = Loudness(sound);
    if (loudness < kSilence) throw Error("{}: this layer is silent", layer.place);
    Amplify(sound, GainOf(-loudness));
    Place(mix, sound, layer, jitter);
  }
  return dryMixes[name] = std::move(mix);
}

Wave Baker::Render(const Layer& layer, Jitter& jitter) {
  if (const auto* phrase = std::get_if<Phrase>(&layer.source)) return orchestra.Play(*phrase, jitter);
  if (const auto* burst = std::get_if<Burst>(&layer.source)) return Synthesize(*burst, jitter);
  // Returns a copy, so the caller can amplify it without touching the cached mix.
  return DryMix(std::get<Reuse>(layer.source).name);
}

}  // namespace torvane
