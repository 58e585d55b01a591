/*
 * The first cases check what AudioManager passes to a recording output, so no sound hardware is
 * involved. The others decode the shipped clips and measure them at the volume the game plays them
 * with, so they can fail because of a changed sound file or volume factor as well as a changed
 * line of code. Both depend on clip names: a SoundName's enumerator name is also the name its file
 * is looked up by.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

#include "bake_sound/wave.h"
#include "engine/app.h"
#include "engine/audio/sound_output.h"
#include "engine/core/files.h"
#include "engine/core/sound_file.h"
#include "engine/storage/settings_store.h"
#include "frame/sound/audio_manager.h"
#include "support/game_test.h"

namespace torvane {
namespace {

using testing::_;
using testing::ElementsAre;
using testing::FieldsAre;

class Sound : public EngineTest {
 protected:
  // Adding the component is enough to start the music, so a test that needs the music's volume
  // calls this first.
  static AudioManager& WakeManager() { return Root().AddChild("Audio").Add<AudioManager>(); }
  static std::string ClipPath(std::string_view clip) { return AssetPath("sounds/" + SoundFileName(clip)); }
};

TEST_F(Sound, SwitchesSilenceEffectsAndMusic) {
  AudioManager& audio = WakeManager();
  EXPECT_EQ(session.sound.music, "music");
  EXPECT_FLOAT_EQ(session.sound.musicVolume, 0.8f);
  audio.PlaySound(SoundName::Knife);

  Settings().SetFloat(kMusicKey, 0);
  Settings().SetFloat(kSoundKey, 0);
  // The running music takes on a changed setting through this call.
  audio.ChangeBGMVolume();
  audio.PlayEffect("pass");
  audio.PlayEffectToStop("pass");
  audio.PlaySound(SoundName::Pass);

  EXPECT_EQ(session.sound.musicVolume, 0);
  // The two kinds of effect differ when switched off: PlaySound still reaches the output, with
  // volume 0, while PlayEffect and PlayEffectToStop send nothing.
  EXPECT_THAT(session.sound.played,
              ElementsAre(FieldsAre("Knife", 10, _, _, _), FieldsAre("Pass", 0, _, _, _)));
}

TEST_F(Sound, StoppingTheDealLeavesOtherSoundsAlone) {
  AudioManager& audio = WakeManager();
  audio.PlayEffectToStop("handing_out_table");
  // Seven sounds start after the deal, so stopping whatever began last would hit the wrong one.
  for (int i = 0; i < 6; ++i) audio.PlayEffect("coin_bonus");
  audio.PlaySound(SoundName::CardAniDone);
  audio.StopEffectToStop();

  // The count has to be asserted first, because the loop below would pass on an empty list.
  ASSERT_EQ(session.sound.played.size(), 8u);
  for (const auto& shot : session.sound.played) EXPECT_EQ(shot.stopped, shot.clip == "handing_out_table");
}

TEST_F(Sound, TheFirstManagerStays) {
  AudioManager& first = WakeManager();
  WakeManager();
  EXPECT_EQ(&AudioManager::Instance(), &first);
}

TEST_F(Sound, EveryClipIsPromptUnclippedAndEvenAsPlayed) {
  std::map<std::string, float> scales;
  // Clips that are played by file name alone keep scale 1. Those with a SoundName then get its
  // factor, and a name whose file was not listed is added and so gets read too.
  for (const std::string& path : ListFiles(AssetPath("sounds"), ".ogg")) scales[path] = 1;
  for (const SoundName name : EnumValues<SoundName>()) {
    scales[ClipPath(EnumName(name))] = AudioManager::VolumeFactor(name);
  }
  for (const auto& [path, scale] : scales) {
    SCOPED_TRACE(path);
    Wave wave = ReadOgg(path);
    // The peak is checked before and after scaling, so a factor below 1 cannot hide a file that is
    // itself too loud.
    EXPECT_LT(Peak(wave), 0.9f);
    Amplify(wave, scale);
    EXPECT_LT(Peak(wave), 0.9f);
    EXPECT_THAT(Loudness(wave), testing::AllOf(testing::Gt(-33), testing::Lt(-16)));
    // Sound from the first moment on, though a swish may take a tenth of a second to swell.
    wave.resize(SampleCount(0.12));
    EXPECT_GT(Peak(wave), GainOf(-45)) << "starts late";
    // The wave is shortened in place, so the longer stretch has to be measured before this one.
    wave.resize(SampleCount(0.005));
    EXPECT_GT(Peak(wave), GainOf(-80)) << "starts with silence";
  }
}

// The music is measured whole, an answer by its loudest 0.4 s as played, and the deal by its cards landing
// one every 0.05 s.
TEST_F(Sound, EveryAnswerToATapStandsAboveTheMusic) {
  // The manager sets the music volume that is read below, so it has to exist first.
  WakeManager();
  Wave music = ReadOgg(ClipPath("music"));
  Amplify(music, session.sound.musicVolume);
  const float bed = IntegratedLoudness(music);

  const auto asPlayed = [](std::string_view clip, float scale) {
    Wave wave = ReadOgg(ClipPath(clip));
    Amplify(wave, scale);
    return wave;
  };
  std::vector<std::pair<std::string, Wave>> answers;
  for (const SoundName name :
       {SoundName::button_taped, SoundName::PickTableCard, SoundName::PickHandCard, SoundName::CantPickCard,
        SoundName::UseTool, SoundName::PanelEnter, SoundName::PanelExit}) {
    answers.emplace_back(EnumName(name), asPlayed(EnumName(name), AudioManager::VolumeFactor(name)));
  }
  for (const char* effect : {"button_taped", "item_select", "harvest", "dailog_enter", "dailog_exit"})
    answers.emplace_back(effect, asPlayed(effect, 1));
  const Wave landing = asPlayed(EnumName(SoundName::CardAniDone), 1);
  Wave deal;
  // Ten landings overlap, each 0.05 s after the last, because the deal is heard as one sound and a
  // single card would measure too quiet.
  for (int card = 0; card < 10; ++card) MixInto(deal, landing, SampleCount(0.05 * card), 1, 0, 0);
  answers.emplace_back("deal", deal);

  for (const auto& [name, wave] : answers) EXPECT_GE(MomentaryLoudness(wave), bed + 3) << name;
}

TEST_F(Sound, MusicLoopsWithoutAClickOrAGap) {
  const Wave music = ReadOgg(ClipPath("music"));
  ASSERT_GE(music.size(), SampleCount(60));
  // The minimum length above also makes it possible to step back 0.1 s from the end. A fade to
  // silence there would be heard as a gap at each repeat.
  const Wave end(music.end() - SampleCount(0.1), music.end());
  EXPECT_GT(Loudness(end), -45);

  float steepest = 0;
  for (std::size_t i = 1; i < end.size(); ++i) {
    steepest = std::max(steepest, std::abs(end[i].left - end[i - 1].left));
  }
  // The jump from the last sample to the first is compared with the steepest step the music itself
  // makes near its end. Up to twice that passes as part of the sound, and more would click.
  EXPECT_LT(std::abs(music.front().left - music.back().left), 2 * steepest);
}

}  // namespace
}  // namespace torvane
