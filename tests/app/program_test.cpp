/*
 * Tests the program around the game: its settings and refusals, the sound output, and the notices,
 * dialogs and copies that protect a save. Sound is judged from a file that SDL writes in place of
 * the speakers. Save failures are provoked for real, with spoilt files and a limit on file size,
 * and the texts and banners are then read from the scene.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <thread>

#include "app/environment.h"
#include "app/program_settings.h"
#include "app/save_notice.h"
#include "engine/app.h"
#include "engine/audio/mixer_sound_output.h"
#include "engine/core/files.h"
#include "engine/storage/settings_store.h"
#include "engine/ui/label.h"
#include "host/host_dialog.h"
#include "localization/phrase.h"
#include "support/game_test.h"

namespace torvane {
namespace {

using testing::HasSubstr;

using ProgramTest = GameTest;

/// SDL's disk driver writes what the speakers would get to `recording`.
void RecordSpeakers(const std::string& recording) {
  // SDL reads these variables when it opens the audio device, so they must be set before the
  // speakers open.
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
  setenv("SDL_DISKAUDIODELAY", "2", 1);
}

/// Waits until the recording has grown by two seconds of sound.
void AwaitTwoSeconds(const std::string& recording) {
  // Two seconds of 44,100 stereo frames in four-byte floats make 705,600 bytes.
  constexpr size_t kTwoSeconds = 2 * 44100 * 2 * sizeof(float);
  const auto size = [&] { return std::filesystem::exists(recording) ? ReadFile(recording).size() : 0; };
  // Growth is measured from the size at the call, so sound recorded earlier does not count.
  for (const size_t start = size(); size() < start + kTwoSeconds;)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

// Returns the largest distance from zero: samples between -0.6 and 0.4 give 0.6. The recording
// must hold at least one sample, since minmax needs a range that is not empty.
float PeakOf(const std::string& recording) {
  const std::string bytes = ReadFile(recording);
  std::vector<float> samples(bytes.size() / sizeof(float));
  std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
  const auto [lowest, highest] = std::ranges::minmax(samples);
  return std::max(-lowest, highest);
}

TEST_F(ProgramTest, TheCommandLineHoldsOverTheFileAndTheFileOverTheShippedValues) {
  // The size stands in both sources and the command line wins with 360x640. The server stands only
  // in the file, and the layout key in neither, so it keeps its shipped value.
  const std::string file = session.options.dataDir + "/mine.toml";
  WriteFile(file, "server = \"none\"\nsize = \"400x800\"\n");
  const char* arguments[] = {"torvane", "--size", "360x640", "--config", file.c_str()};
  ProgramSettings settings;
  ASSERT_TRUE(ReadProgramSettings(std::size(arguments), arguments, settings));
  EXPECT_EQ(settings.windowPixels, Vec2(360, 640));
  EXPECT_EQ(settings.server, "none");
  EXPECT_EQ(settings.layoutKey, "Torvane1");
}

TEST_F(ProgramTest, WhatCannotWorkIsToldInOneLine) {
  const std::string folder = session.options.dataDir;
  WriteFile(folder + "/typo.toml", "sever = \"none\"\n");
  // A folder in the place of save.db makes a save that exists but cannot be read as a file.
  std::filesystem::create_directories(folder + "/folder/save.db");
  // Each pair holds the arguments and a text that the message must contain. The folder "." belongs
  // to this test's own running session, and a path below typo.toml cannot be created because that
  // is a file. The last case has valid settings and gets as far as the display.
  const std::pair<std::string, std::string> cases[] = {
      {"--colour", "--colour"},
      {"--size 720", "--size"},
      {"--server ftp://host", "--server"},
      {"--layout-key short", "--layout-key"},
      {"--platform phone", "--platform"},
      {"--config missing.toml", "missing.toml"},
      {"--config typo.toml", "sever"},
      {"--data-dir typo.toml/save", "data folder"},
      {"--data-dir .", "another running game"},
      {"--data-dir folder", "the save cannot be read"},
      {"--data-dir fresh", "display"},
  };
  for (const auto& [arguments, expected] : cases) {
    // The emptied environment names no display. A program that started after all would be stopped
    // after 20 seconds with status 124, which fails the check for 1.
    const std::string command = fmt::format("cd '{}' && timeout 20 env -i '{}/../../bin/torvane' {} 2>told",
                                            folder, FindAssetDir(), arguments);
    const int status = std::system(command.c_str());
    const std::string told = ReadFile(folder + "/told");
    EXPECT_EQ(WEXITSTATUS(status), 1) << arguments;
    EXPECT_THAT(told, HasSubstr(expected));
    EXPECT_EQ(std::ranges::count(told, '\n'), 1) << told;
  }
}

TEST_F(ProgramTest, TheSpeakersAmplifyQuietClipsAndNeverClip) {
  const std::string recording = session.options.dataDir + "/speakers.raw";
  RecordSpeakers(recording);
  // The inner block destroys the speakers before the peak is taken, so nothing writes to the
  // recording while it is read.
  const auto peak = [&](float volume, int copies) {
    {
      MixerSoundOutput speakers(FindAssetDir() + "/sounds");
      for (int i = 0; i < copies; ++i) EXPECT_TRUE(speakers.PlayOneShot("Knife", volume));
      AwaitTwoSeconds(recording);
    }
    return PeakOf(recording);
  };
  // Ten times the volume must give 8 to 12 times the peak.
  EXPECT_NEAR(peak(10, 1) / peak(1, 1), 10, 2);
  // Sixty loud copies added up would pass 1, the full scale of float samples, unless the output
  // holds them down.
  EXPECT_LT(peak(10, 60), 1);
}

TEST_F(ProgramTest, SpeakersOpenedLaterPlayTheMusicAsItWasSetBefore) {
  const std::string recording = session.options.dataDir + "/later.raw";
  RecordSpeakers(recording);
  struct Case {
    float volume;
    bool paused;
    bool resumed;
    bool heard;
  };
  // In turn: plain music, music at volume zero, music paused before opening, and music paused
  // before but resumed after opening. Only the first and the last may be heard.
  for (const auto [volume, paused, resumed, heard] :
       {Case{1, false, false, true}, Case{0, false, false, false}, Case{1, true, false, false},
        Case{1, true, true, true}}) {
    std::filesystem::remove(recording);
    {
      MixerSoundOutput speakers(FindAssetDir() + "/sounds", MixerSoundOutput::Opening::later);
      EXPECT_TRUE(speakers.PlayMusic("music"));
      speakers.SetMusicVolume(volume);
      speakers.SetPaused(paused);
      // The disk driver creates the file when the device opens, so a missing file proves that it
      // is still closed.
      EXPECT_FALSE(std::filesystem::exists(recording)) << "the device opened too soon";
      speakers.Open();
      if (resumed) speakers.SetPaused(false);
      AwaitTwoSeconds(recording);
    }
    EXPECT_EQ(PeakOf(recording) > 0.01f, heard) << volume << paused << resumed;
  }
}

// The deal's sound lasts four seconds, and decoding it took a frame's time and more.
TEST_F(ProgramTest, TheSpeakersDecodeAClipOutsideTheFrameThatPlaysIt) {
  const std::string recording = session.options.dataDir + "/decoded.raw";
  RecordSpeakers(recording);
  for (const bool stopped : {false, true}) {
    std::filesystem::remove(recording);
    {
      MixerSoundOutput speakers(FindAssetDir() + "/sounds");
      timespec before{}, after{};
      // This clock counts the processor time of the calling thread alone, so decoding on another
      // thread adds nothing, and neither does time spent waiting.
      clock_gettime(CLOCK_THREAD_CPUTIME_ID, &before);
      EXPECT_TRUE(speakers.PlayOneShot("handing_out_table", 1, 3));
      clock_gettime(CLOCK_THREAD_CPUTIME_ID, &after);
      // The stop comes right after the play call, when decoding may still be under way, and the
      // clip must then stay silent.
      if (stopped) speakers.Stop(3);
      // Seconds and nanoseconds are both turned into milliseconds: a difference of 400,000 ns
      // gives 0.4, under the limit of 1.
      EXPECT_LT((after.tv_sec - before.tv_sec) * 1e3 + (after.tv_nsec - before.tv_nsec) / 1e6, 1);
      AwaitTwoSeconds(recording);
    }
    EXPECT_EQ(PeakOf(recording) > 0.01f, !stopped) << stopped;
  }
}

TEST_F(ProgramTest, TheSaveNoticeLeavesByItselfOrWhenTapped) {
  for (const bool tapped : {false, true}) {
    const std::string folder = fmt::format("{}/damaged-{}", session.options.dataDir, tapped);
    WriteFile(folder + "/save.db", "These bytes were never a save.");
    SessionOptions options;
    options.dataDir = folder;
    Session damaged(options);
    damaged.Launch();
    const Node& notice = Scene::Current().Find("SaveNoticeBanner");
    EXPECT_EQ(notice.GetBelow<Label>()->Text(), Phrase("save_damaged"));
    // Untapped, the notice is seen one second before its time ends and again one second after.
    // Tapped, it must be gone with no further wait.
    damaged.Wait(tapped ? 1 : SaveNotice::kShownSeconds - 1);
    EXPECT_TRUE(notice.IsActive());
    if (tapped) RunCommand(damaged, "tap SaveNoticeBanner");
    damaged.Wait(tapped ? 0 : 2);
    EXPECT_FALSE(notice.IsActive()) << tapped;
  }
}

TEST_F(ProgramTest, TheFailingNoticeStaysWhileSavingFailsAndHidesNoOtherNotice) {
  SessionOptions options;
  options.dataDir = session.options.dataDir + "/restored";
  {
    Session player(options);
    for (const char* command : {"launch", "quit", "launch", "quit"}) RunCommand(player, command);
  }
  WriteFile(options.dataDir + "/save.db", "spoilt");
  Session player(options);
  player.Launch();
  const Node& restored = Scene::Current().Find("SaveNoticeBanner");
  const Node& failing = Scene::Current().Find("SaveFailingBanner");
  ASSERT_TRUE(restored.IsActive());

  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  // A limit of zero bytes makes writes to files fail much as a full disk would. The hard limit
  // stays as it was, so that the usual one can be set again.
  const rlimit full{0, usual.rlim_max};
  // By default this signal ends the process at the first write beyond the limit. Ignored, it lets
  // the write return an error instead.
  const auto handler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &full);
  Settings().SetInt("Gold", 12);
  player.Wait(1);
  EXPECT_TRUE(restored.IsActive() && failing.IsActive());
  // Different heights show that neither banner lies exactly over the other.
  EXPECT_NE(restored.LocalPosition().y, failing.LocalPosition().y);
  player.Wait(SaveNotice::kShownSeconds * 3);
  EXPECT_FALSE(restored.IsActive());
  EXPECT_TRUE(failing.IsActive());
  EXPECT_EQ(failing.GetBelow<Label>()->Text(), Phrase("save_failing"));
  // Tapped away, it comes back while saving still fails.
  RunCommand(player, "tap SaveFailingBanner");
  EXPECT_FALSE(failing.IsActive());
  player.Wait(SaveNotice::kShownSeconds + 1);
  EXPECT_TRUE(failing.IsActive());

  // The limit is lifted before the handler returns, or a write in between could end the process.
  setrlimit(RLIMIT_FSIZE, &usual);
  std::signal(SIGXFSZ, handler);
  // If stderr goes to a file, writes to it failed under the limit too and left its error flag set.
  std::clearerr(stderr);
  player.Wait(1);
  EXPECT_FALSE(failing.IsActive());
}

TEST_F(ProgramTest, TheDialogsOfAnUnusableSaveTellWhyAndCloseTheGameOnlyWhenAsked) {
  session.StartEmpty();
  App::Current().Launch("SaveTrouble");
  SaveNotice::TellUnusable(
      SaveUnusable(SaveUnusable::Reason::notWritable, "/games/torvane/save.db", "refused"));
  session.Wait(1);
  RunCommand(session, "sees texts /games/torvane/save.db");
  // Showing the dialog must not ask for the quit; the tap on its button does.
  EXPECT_FALSE(App::Current().QuitRequested());
  RunCommand(session, "tap HostConfirm");
  EXPECT_TRUE(App::Current().QuitRequested());
}

TEST_F(ProgramTest, ClosingWhileSavesFailAsksWhetherToLeaveOrPlayOn) {
  session.Launch();
  for (const bool leave : {false, true}) {
    bool left = false;
    const Ref<HostDialog> asking = SaveNotice::AskBeforeLosing([&] { left = true; });
    session.Wait(1);
    RunCommand(session, "sees texts " + Phrase("save_losing").substr(0, 20));
    RunCommand(session, leave ? "tap HostConfirm" : "tap HostCancel");
    session.Wait(1);
    EXPECT_EQ(left, leave);
    // The reference turns false once the dialog is gone, which must happen after either answer.
    EXPECT_FALSE(asking);
  }
}

TEST_F(ProgramTest, PlayKeepsTwoCopiesOfAChangingSave) {
  const std::string save = session.options.dataDir + "/save.db";
  // Opens a copy as a store in a folder of its own, leaving the running save alone, and returns
  // its gold. The folder is emptied first so that files of an earlier probe cannot be mistaken for
  // this one's. A missing copy and a copy without gold both give -1.
  const auto copied = [&](int generation) {
    session.Store().FinishCopy();
    const auto bytes = TryReadFile(fmt::format("{}.copy-{}", save, generation));
    if (!bytes) return -1;
    const std::string probe = session.options.dataDir + "/probe";
    std::filesystem::remove_all(probe);
    WriteFile(probe + "/save.db", *bytes);
    return SettingsStore(probe).GetInt("Gold", -1);
  };
  session.StartEmpty();
  Settings().SetInt("Gold", 1);
  session.Wait(SettingsStore::kCopySeconds - 1);
  EXPECT_EQ(copied(1), -1);
  session.Wait(2);
  EXPECT_EQ(copied(1), 1);
  Settings().SetInt("Gold", 2);
  session.Wait(SettingsStore::kCopySeconds + 1);
  // Copy 1 is the newest: the new value 2 went there and the earlier 1 moved on to copy 2. Another
  // copy made without a change would push the 2 into copy 2 as well, which the last check rules
  // out.
  EXPECT_EQ(copied(1), 2);
  EXPECT_EQ(copied(2), 1);
  // Nothing changed, so nothing is copied.
  session.Wait(SettingsStore::kCopySeconds + 1);
  EXPECT_EQ(copied(2), 1);
}

TEST_F(ProgramTest, TheSaveNoticeTellsHowOldTheCopyIsThatCameBack) {
  session.Launch();
  using std::chrono::minutes;
  // The cases sit on both sides of each change of unit. Parts of a unit are dropped, so 47 hours
  // and 59 minutes read as 47 hours.
  const std::pair<minutes, const char*> cases[] = {{minutes(1), "a moment ago"},
                                                   {minutes(2), "2 minutes ago"},
                                                   {minutes(119), "119 minutes ago"},
                                                   {minutes(120), "2 hours ago"},
                                                   {minutes(47 * 60 + 59), "47 hours ago"},
                                                   {minutes(48 * 60), "2 days ago"}};
  for (const auto& [age, told] : cases) EXPECT_THAT(SaveNotice::RestoredText(age), HasSubstr(told));
}

}  // namespace
}  // namespace torvane
