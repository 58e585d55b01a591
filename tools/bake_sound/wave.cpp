/*
 * Measures, mixes, finishes and stores stereo waves held in memory. The meters turn a wave into
 * running sums of weighted energy, so that a window's energy is one subtraction however long the
 * window is. The editing functions change the caller's wave in place, and some of them change its
 * length: AddRoom appends time for the echo, which TrimTail can cut back or FoldIntoLoop can wrap
 * onto the start. Reading and writing go through libsndfile, with frames passed as interleaved
 * pairs of floats.
 */
#include "bake_sound/wave.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "engine/core/error.h"

namespace torvane {
namespace {

using SoundFile = std::unique_ptr<SNDFILE, decltype(&sf_close)>;

float Magnitude(StereoSample sample) {
  return std::max(std::abs(sample.left), std::abs(sample.right));
}

// A ring of fixed length, which must be at least 1. Front gives the sample pushed `length` pushes
// ago, or 0 before that many, and Push overwrites that very slot, so Front has to be read first.
class DelayLine {
 public:
  explicit DelayLine(std::size_t length) : samples(length) {}

  float Front() const { return samples[position]; }
  void Push(float sample) {
    samples[position] = sample;
    if (++position == samples.size()) position = 0;
  }

 private:
  std::vector<float> samples;
  std::size_t position = 0;
};

/// Schroeder's reverberator: damped combs side by side, then all-passes in a row. A different `spread`
/// for each ear makes it wide.
std::vector<float> Echo(const Wave& wave, std::size_t spread) {
  constexpr float kFeedback = 0.8f;
  constexpr float kBrightness = 0.6f;
  constexpr float kInputGain = 0.12f;
  // Keeps a dying echo out of the denormal numbers, which are very slow.
  constexpr float kFloor = 1e-12f;

  std::vector<float> echo(wave.size());
  // The delays run from about 25 ms (1109 samples) to 37 ms (1613). As they differ, the repeats of
  // the combs do not fall on the same moments and ring as one note.
  for (const std::size_t length : {1109, 1201, 1297, 1409, 1511, 1613}) {
    DelayLine comb(length + spread);
    float damped = 0;
    for (std::size_t i = 0; i < wave.size(); ++i) {
      echo[i] += comb.Front();
      // A one-pole low-pass inside the loop takes some treble from every round trip, so the high
      // notes die first. The feedback has to stay below 1, or the echo would grow instead of
      // fading.
      damped += (comb.Front() - damped) * kBrightness;
      comb.Push((wave[i].left + wave[i].right) * kInputGain + damped * kFeedback + kFloor);
    }
  }
  for (const std::size_t length : {557, 337, 223}) {
    DelayLine allPass(length + spread);
    for (float& sample : echo) {
      // `fed` needs the sample as it came in, and the next line overwrites it. Feeding half back
      // and taking half away lets all frequencies through equally loud and only smears them in
      // time.
      const float fed = sample + allPass.Front() / 2;
      sample = allPass.Front() - fed / 2;
      allPass.Push(fed);
    }
  }
  return echo;
}

}  // namespace

float Peak(const Wave& wave) {
  float peak = 0;
  for (const StereoSample sample : wave) peak = std::max(peak, Magnitude(sample));
  return peak;
}

float Loudness(const Wave& wave) {
  constexpr float kRumbleCut = 0.012f;  // One-pole coefficients: about 85 Hz and 1.7 kHz.
  constexpr float kPresenceEdge = 0.22f;
  constexpr float kPresenceLift = 0.7f;

  // Entry n holds the energy of the first n samples, summed over both channels, hence one entry
  // more than there are samples. Doubles keep the difference of two large sums exact enough.
  std::vector<double> energyBefore(wave.size() + 1);
  for (const auto channel : {&StereoSample::left, &StereoSample::right}) {
    double rumble = 0, body = 0, energy = 0;
    for (std::size_t i = 0; i < wave.size(); ++i) {
      rumble += (wave[i].*channel - rumble) * kRumbleCut;
      const double audible = wave[i].*channel - rumble;
      body += (audible - body) * kPresenceEdge;
      // What `body` leaves out is the treble, so the highest notes come out about 1.7 times as
      // strong and the low ones unchanged.
      const double weighted = audible + (audible - body) * kPresenceLift;
      energy += weighted * weighted / 2;
      energyBefore[i + 1] += energy;
    }
  }
  const std::size_t window = SampleCount(0.1);
  // Starting above zero keeps the logarithm finite for a silent or empty wave.
  double loudest = 1e-20;
  for (std::size_t end = 1; end <= wave.size(); ++end) {
    // Near the start the window is cut to what exists, yet the sum is still divided by the full
    // window: a steady sound of 0.05 s reads 3 dB lower than one of 0.1 s.
    loudest = std::max(loudest, energyBefore[end] - energyBefore[end - std::min(end, window)]);
  }
  return static_cast<float>(10 * std::log10(loudest / static_cast<double>(window)));
}

namespace {

/// The broadcast meter's filter, of two biquads: a shelf for the head's presence and a cut below 38 Hz.
class MeterWeighting {
 public:
  // The coefficients are worked out from kSampleRate and divided by the filter's a0, which is why
  // Biquad does not store one. The cut's 1, -2, 1 add up to 0, so a constant offset in the wave
  // adds nothing to the reading once the filter has settled.
  MeterWeighting() {
    constexpr double kPi = 3.14159265358979323846;
    const double shelfK = std::tan(kPi * 1681.974450955533 / kSampleRate);
    constexpr double kShelfQ = 0.7071752369554196;
    const double vh = std::pow(10.0, 3.999843853973347 / 20);
    const double vb = std::pow(vh, 0.4996667741545416);
    const double shelfA0 = 1 + shelfK / kShelfQ + shelfK * shelfK;
    shelf = {(vh + vb * shelfK / kShelfQ + shelfK * shelfK) / shelfA0, 2 * (shelfK * shelfK - vh) / shelfA0,
             (vh - vb * shelfK / kShelfQ + shelfK * shelfK) / shelfA0, 2 * (shelfK * shelfK - 1) / shelfA0,
             (1 - shelfK / kShelfQ + shelfK * shelfK) / shelfA0};
    const double cutK = std::tan(kPi * 38.13547087602444 / kSampleRate);
    constexpr double kCutQ = 0.5003270373238773;
    const double cutA0 = 1 + cutK / kCutQ + cutK * cutK;
    cut = {1, -2, 1, 2 * (cutK * cutK - 1) / cutA0, (1 - cutK / kCutQ + cutK * cutK) / cutA0};
  }

  double operator()(double sample) { return cut(shelf(sample)); }

 private:
  struct Biquad {
    double b0, b1, b2, a1, a2;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;

    double operator()(double x) {
      const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
      // The histories shift by one: each exchange stores the new value and hands the old one on.
      // This has to follow the computation of `y`, which needs the former values.
      x2 = std::exchange(x1, x);
      y2 = std::exchange(y1, y);
      return y;
    }
  };

  Biquad shelf{}, cut{};
};

/// The weighted energy of both channels up to each sample.
std::vector<double> WeightedEnergyBefore(const Wave& wave) {
  std::vector<double> before(wave.size() + 1);
  for (const auto channel : {&StereoSample::left, &StereoSample::right}) {
    // The filters remember earlier samples, so each channel gets fresh ones. Otherwise the end of
    // the left channel would ring into the start of the right.
    MeterWeighting weigh;
    double energy = 0;
    for (std::size_t i = 0; i < wave.size(); ++i) {
      const double weighted = weigh(wave[i].*channel);
      energy += weighted * weighted;
      before[i + 1] += energy;
    }
  }
  return before;
}

constexpr double kMeterWindow = 0.4;

double MeterReading(double meanEnergy) {
  // The floor turns silence into about -200.7 rather than minus infinity.
  return -0.691 + 10 * std::log10(std::max(meanEnergy, 1e-20));
}

}  // namespace

float MomentaryLoudness(const Wave& wave) {
  const std::vector<double> before = WeightedEnergyBefore(wave);
  const std::size_t window = SampleCount(kMeterWindow);
  double loudest = 0;
  for (std::size_t end = 1; end <= wave.size(); ++end) {
    loudest = std::max(loudest, before[end] - before[end - std::min(end, window)]);
  }
  return static_cast<float>(MeterReading(loudest / static_cast<double>(window)));
}

float IntegratedLoudness(const Wave& wave) {
  const std::vector<double> before = WeightedEnergyBefore(wave);
  const std::size_t window = SampleCount(kMeterWindow);
  std::vector<double> blocks;
  // Blocks of 17640 samples start every 4410, so neighbours share three quarters of their samples.
  for (std::size_t end = window; end <= wave.size(); end += window / 4) {
    blocks.push_back((before[end] - before[end - window]) / static_cast<double>(window));
  }
  const auto gatedMean = [&](double gate) {
    double sum = 0;
    int count = 0;
    for (const double block : blocks) {
      if (MeterReading(block) > gate) sum += block, ++count;
    }
    // Without a block above the gate the mean is 0, which MeterReading can still take.
    return count ? sum / count : 0;
  };
  constexpr double kSilence = -70, kBelowTheWhole = 10;
  // The gate works twice: the first mean drops blocks at or below -70, and the second drops those
  // 10 or more below the reading of the first. With as many blocks at -20 as at -60, the first
  // mean reads about -23, the gate falls at -33, and only the blocks at -20 count.
  return static_cast<float>(MeterReading(gatedMean(MeterReading(gatedMean(kSilence)) - kBelowTheWhole)));
}

void Amplify(Wave& wave, float gain) {
  for (StereoSample& sample : wave) sample = {sample.left * gain, sample.right * gain};
}

void MixInto(Wave& mix, const Wave& source, std::size_t start, float gain, float semitones, float pan) {
  // An empty source would make `size() - 1` wrap round to a huge number.
  if (source.empty()) return;
  const double speed = std::exp2(semitones / 12.0);
  // Twelve semitones double the speed, so 1001 source samples give 500. Measuring from `size() -
  // 1` keeps `index + 1` inside the source for the last sample too.
  const auto length = static_cast<std::size_t>(static_cast<double>(source.size() - 1) / speed);
  // The squares of the two gains add up to the same sum at every pan, so a sound keeps its power
  // as it moves. At the centre both equal `gain`; at the far right they are 0 and about 1.41 times
  // `gain`. A pan outside -1 to 1 would take the root of a negative number.
  const float leftGain = gain * std::sqrt(1 - pan);
  const float rightGain = gain * std::sqrt(1 + pan);
  mix.resize(std::max(mix.size(), start + length));
  for (std::size_t i = 0; i < length; ++i) {
    const double position = static_cast<double>(i) * speed;
    const auto index = static_cast<std::size_t>(position);
    const auto between = static_cast<float>(position - static_cast<double>(index));
    const StereoSample from = source[index], to = source[index + 1];
    mix[start + i].left += (from.left + (to.left - from.left) * between) * leftGain;
    mix[start + i].right += (from.right + (to.right - from.right) * between) * rightGain;
  }
}

void AddRoom(Wave& wave, float amount) {
  constexpr double kEchoTime = 1.2;
  // The wave grows first, because Echo returns just as many samples as it is given and the echo
  // needs room to ring out.
  wave.resize(wave.size() + SampleCount(kEchoTime));
  // Both echoes are finished before the loop below starts to change the wave they are made from.
  const std::vector<float> left = Echo(wave, 0), right = Echo(wave, 29);
  for (std::size_t i = 0; i < wave.size(); ++i) {
    wave[i].left += left[i] * amount;
    wave[i].right += right[i] * amount;
  }
}

void TrimTail(Wave& wave) {
  // -48 dB is about 0.004 of the peak. In a silent wave the limit is 0 and every sample meets it,
  // so the wave ends up empty.
  const float audible = Peak(wave) * GainOf(-48);
  while (!wave.empty() && Magnitude(wave.back()) <= audible) wave.pop_back();
  // The fade covers the last quarter, but at most 0.1 s. It runs backwards from the final sample,
  // which gets gain 0. With fewer than 4 samples `fade` is 0 and the loop, with its division, does
  // not run.
  const std::size_t fade = std::min(wave.size() / 4, SampleCount(0.1));
  for (std::size_t i = 0; i < fade; ++i) {
    StereoSample& sample = wave[wave.size() - 1 - i];
    const float gain = static_cast<float>(i) / static_cast<float>(fade);
    sample = {sample.left * gain, sample.right * gain};
  }
}

void FoldIntoLoop(Wave& wave, std::size_t length) {
  for (std::size_t i = length; i < wave.size(); ++i) {
    // The remainder lets a tail longer than the loop wrap several times: with a length of 100,
    // sample 250 lands on 50. `length` must not be 0. A wave shorter than `length` is filled up
    // with silence by the resize.
    wave[i % length].left += wave[i].left;
    wave[i % length].right += wave[i].right;
  }
  wave.resize(length);
}

Wave ReadOgg(const std::string& path) {
  SF_INFO info{};
  const SoundFile file(sf_open(path.c_str(), SFM_READ, &info), sf_close);
  // There is no handle to ask after a failed open, so the null pointer asks for the library's own
  // last error.
  if (!file) throw Error("{}: {}", path, sf_strerror(nullptr));
  if (info.channels != 2 || info.samplerate != kSampleRate) throw Error("{}: not a baked clip", path);
  Wave wave(static_cast<std::size_t>(info.frames));
  // The cast relies on StereoSample being just two floats, left then right, like a frame in the
  // file. The resize drops the frames that the header promised but the decoder did not deliver.
  wave.resize(sf_readf_float(file.get(), reinterpret_cast<float*>(wave.data()), info.frames));
  return wave;
}

void WriteOgg(const std::string& path, const Wave& wave) {
  // The encoder keeps a whole block on the stack.
  constexpr std::size_t kBlock = 4096;
  SF_INFO info{.samplerate = kSampleRate, .channels = 2, .format = SF_FORMAT_OGG | SF_FORMAT_VORBIS};
  SoundFile file(sf_open(path.c_str(), SFM_WRITE, &info), sf_close);
  if (!file) throw Error("{}: {}", path, sf_strerror(nullptr));
  double quality = 0.5;
  // The quality must be set before the first frame is written to have an effect.
  sf_command(file.get(), SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);
  for (std::size_t start = 0; start < wave.size(); start += kBlock) {
    const auto count = static_cast<sf_count_t>(std::min(kBlock, wave.size() - start));
    if (sf_writef_float(file.get(), &wave[start].left, count) != count) {
      throw Error("{}: {}", path, sf_strerror(file.get()));
    }
  }
  // Closing writes out what the encoder still holds, and that can fail. The deleter would swallow
  // the result, so the file is released and closed by hand; `release` also prevents a second
  // close.
  if (sf_close(file.release()) != 0) throw Error("{}: cannot finish the file", path);
}

}  // namespace torvane
