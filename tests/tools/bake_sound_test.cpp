/*
 * Checks the sound baker with short scores held in strings and with tones made by formula. The
 * mistake cases drive the parser and the baker through one call and look for the place and the
 * cause in the error. The other tests compare recipes, and hold loudness readings against values
 * that follow from the signal.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "bake_sound/baker.h"
#include "bake_sound/wave.h"
#include "engine/core/error.h"

namespace torvane {
namespace {

Wave BakeClipA(std::string_view text) {
  Score score;
  ParseScore("x.score", text, score);
  return Baker(score, "no.sf2").Bake("a");
}

TEST(BakeSound, MistakesNameFileAndLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"tone", "x.score:1: expected clip or part"},
      {"clip ../a", "x.score:1: expected a name"},
      {"clip a\n\nclip a", "x.score:3: a is already defined at x.score:1"},
      {"clip a\n kazoo | C4", "x.score:2: unknown instrument"},
      {"clip a\n tone q=2", "x.score:2: unknown option \"q\""},
      {"clip a\n tone hz=440..0", "x.score:2: hz must be a number"},
      {"clip a\n harp | C#4 H4", "x.score:2: \"H4\" is not a note"},
      {"clip a\n harp bar=2 | C4 - |\n | D4 |", "x.score:3: a bar must have 2 steps"},
      {"clip a\n use b", "x.score:2: nothing is called b"},
      {"clip a\n use a", "x.score:2: a uses itself"},
      {"clip a", "x.score:1: a is silent"},
      {"clip a loudness=-15 room=0\n tone for=0.003", "x.score:1: a would clip"},
  };
  for (const auto& [text, message] : cases) {
    EXPECT_THAT([&] { BakeClipA(text); }, testing::ThrowsMessage<Error>(testing::HasSubstr(message)));
  }
}

TEST(BakeSound, RecipeFollowsThePartsInUseAndNothingElse) {
  const auto recipe = [](const std::string& parts) {
    Score score;
    ParseScore("x.score", "clip a\n use b\n" + parts, score);
    return Baker(score, "no.sf2").Recipe("a");
  };
  // Clip a reads the same both times. Only the part it uses differs, and that has to reach its
  // recipe.
  EXPECT_NE(recipe("part b\n tone hz=440"), recipe("part b\n tone hz=441"));
  EXPECT_EQ(recipe("part b\n tone"), recipe("part b # a beep\n tone\npart c\n noise"));
}

// A broadcast meter reads a 1 kHz tone at -20 dBFS in both ears as -20 LUFS, a 40 Hz one 6 LU lower, and
// leaves silence out of the whole.
TEST(BakeSound, LoudnessReadsAsABroadcastMeter) {
  // A peak of 0.1 is 20 * log10(0.1) = -20 dBFS.
  const auto tone = [](double hz, double seconds) {
    Wave wave(SampleCount(seconds));
    for (std::size_t i = 0; i < wave.size(); ++i) {
      const auto sample = static_cast<float>(0.1 * std::sin(2 * 3.14159265358979 * hz * i / kSampleRate));
      wave[i] = {sample, sample};
    }
    return wave;
  };
  EXPECT_NEAR(MomentaryLoudness(tone(997, 1)), -20, 0.05);
  EXPECT_NEAR(MomentaryLoudness(tone(40, 1)), -26.2, 0.1);
  // A tenth of a second counts as standing in 0.4 s of silence.
  EXPECT_NEAR(MomentaryLoudness(tone(997, 0.1)), -26, 0.1);
  // If the 5 s of silence added here counted, the mean power would halve and the reading would
  // drop by 3 dB, to about -23.
  Wave halfSilent = tone(997, 5);
  halfSilent.resize(SampleCount(10));
  EXPECT_NEAR(IntegratedLoudness(halfSilent), -20, 0.2);
}

}  // namespace
}  // namespace torvane
