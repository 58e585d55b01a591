/*
 * These cases check what the game keeps between runs and how it reads the platform's answers.
 * Scripts write raw keys with "set" and read them with "expect", while the C++ side goes through
 * getters, so the two must agree on key names and formats. "quit" and "launch" run the start-up
 * again over the same store, which is how work that must happen once is tested, and "clock" moves
 * the time without waiting. Order counts within a case, because each step builds on the values
 * left by the one before.
 */
#include <climits>

#include "economy/shops/extra_coins.h"
#include "farm/idle_farm_model.h"
#include "frame/state/data_manager.h"
#include "frame/utility.h"
#include "levels/level_data_manager.h"
#include "platform/ab_test.h"
#include "platform/system_notify.h"
#include "platform/system_porting.h"
#include "support/game_test.h"

namespace torvane {
namespace {

// The watch texts have no days, so 90061 s reads 25:01:01, and the short ones drop the hours, so
// 3725 s reads 02:05. GetTimeSting keeps the two largest units that are not zero: 86460 s is 1
// day, 0 hours and 1 minute, hence "1d 01m ". The full form skips zero units but not the seconds,
// and cuts 59.9 down to 59. The trailing spaces belong to the results.
TEST(TimeTexts, FollowTheirFormats) {
  const struct {
    std::string (*format)(float);
    float seconds;
    const char* text;
  } cases[] = {
      {Utility::GetWatchString, 90061, "25:01:01"},
      {Utility::GetWatchString, 360000, "100:00:00"},
      {Utility::GetWatchString, -5, "00:00:00"},
      {Utility::GetWatchStringShort, 3725, "02:05"},
      {Utility::GetTimeShortSting, 65, "01:05"},
      {Utility::GetTimeShortSting, 3605, "05"},
      {Utility::GetTimeSting, 0, "00s"},
      {Utility::GetTimeSting, 3600, "1h 00s"},
      {Utility::GetTimeSting, 3725, "1h 02m "},
      {Utility::GetTimeSting, 90000, "1d 1h "},
      {Utility::GetTimeSting, 86460, "1d 01m "},
      {Utility::GetFullTimeSting, 59.9f, "59s "},
      {Utility::GetFullTimeSting, 3725, "1h 2m 5s "},
      {Utility::GetFullTimeSting, 40 * 86400, "40d 0s "},
  };
  for (const auto& [format, seconds, text] : cases) EXPECT_EQ(format(seconds), text);
}

using SavedState = GameTest;

TEST_F(SavedState, MomentsReadAsSecondsLeftOrPassed) {
  session.StartEmpty();
  Utility::SaveTime("moment", Utility::Now().AddHours(1));
  EXPECT_EQ(Utility::GetLeftTime("moment"), 3600);
  EXPECT_EQ(Utility::GetPassedTime("moment"), 0);
  // The moment was 3600 s ahead, so 4000 s later it lies 400 s back. Neither reading goes below
  // zero, and a text that is no time counts as nothing passed.
  Play("clock +4000\nset junk string soon");
  EXPECT_EQ(Utility::GetLeftTime("moment"), 0);
  EXPECT_EQ(Utility::GetPassedTime("moment"), 400);
  EXPECT_EQ(Utility::GetPassedTime("junk"), 0);
}

TEST_F(SavedState, AFreshInstallIsSetUpOnce) {
  // The locale has to be set before the launch, since the start-up derives the saved language from
  // it.
  session.options.deviceLocale = "zh_TW";
  Play(R"(launch
          expect Gold 0
          expect UnDo 2
          expect Tool2 2
          expect First 1
          expect FlowerCount 1
          expect open_level_count 1
          expect gold_card 1
          expect JackpotFreeTimes 1
          expect Language Chinese)");
  EXPECT_EQ(DataManager::GetMyVersion(), 5);
  EXPECT_EQ(IdleFarmModel::Instance().GetCash(0).GetRealString(), BigNum(10.0f).GetRealString());
  for (int tool = 0; tool < kToolCount; ++tool) EXPECT_TRUE(DataManager::IsToolLocked(tool));

  // Comparing the whole store and the platform's calls catches a repeated gift or report of any
  // kind, not just the keys listed above.
  const auto before = session.Store().All();
  session.platform.calls.clear();
  DataManager::DataInitialize();
  EXPECT_EQ(session.Store().All(), before);
  EXPECT_TRUE(session.platform.calls.empty());
}

TEST_F(SavedState, AnOldSaveIsMigratedOnce) {
  // First marks the save as already set up, so the starting gifts are left out and the version
  // stays 0. The coins grow tenfold from 40 to 400, and a second migration at the next launch
  // would make them 4000. The open level count comes from the stage locks, here 37.
  Play("set First int 1\nset Gold int 40\nset StageLock36 int 1\nset StageLock37 int 1");
  Play("launch\nquit\nlaunch\nexpect Gold 400\nexpect open_level_count 37");
  EXPECT_EQ(DataManager::GetUnDoCount(), 0);
  EXPECT_EQ(DataManager::GetMyVersion(), 0);
}

TEST_F(SavedState, DailyCountsRestartOnAnotherDay) {
  Play("launch\nset Bonus3Times int 3\nset CompleteCombo int 1\nset DailyTaskBonus2 int 1");
  DataManager::ChangeVideoCount(3);
  // Two changes of 3 would make 6, but the count stops at 5.
  DataManager::ChangeVideoCount(3);
  Play("quit\nlaunch\nexpect Bonus3Times 3");
  EXPECT_EQ(DataManager::GetVideoCount(), 5);
  // The clock moves while the app is closed, so the next launch is what notices the new day.
  Play("quit\nclock +86400\nlaunch\nexpect Bonus3Times 0\nexpect CompleteCombo 0\nexpect DailyTaskBonus2 0");
  EXPECT_EQ(DataManager::GetVideoCount(), 0);
}

TEST_F(SavedState, CoinsAndToolsStayInRange) {
  // Printing empties both logs, so the later prints show just what the coin changes cause.
  Play("launch\nset Gold int 30\nprint platform\nprint sounds");
  const Object listener;
  int changes = 0;
  DataManager::OnGoldChange->Listen(&listener, [&] { ++changes; });

  // A payment that the 30 coins cannot cover is refused whole, without a sound or a report, yet
  // the listeners are still told once.
  EXPECT_FALSE(DataManager::ChangeGoldCount(-50));
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(Play("print platform"), "[]");
  EXPECT_EQ(Play("print sounds"), "[]");
  EXPECT_TRUE(DataManager::ChangeGoldCount(-20));
  EXPECT_EQ(Play("print platform"), R"([["onUse","coin",20]])");
  // 10 coins are left here, so adding INT_MAX would overflow. The count must stop at the largest
  // int instead.
  EXPECT_TRUE(DataManager::ChangeGoldCount(INT_MAX));
  EXPECT_EQ(DataManager::GetGoldCount(), INT_MAX);

  // Tool counts are held between 0 and 99, however large the change.
  DataManager::ChangeToolCount(4, 200);
  EXPECT_EQ(DataManager::GetToolCount(4), 99);
  DataManager::ChangeToolCount(4, -500);
  EXPECT_EQ(DataManager::GetToolCount(4), 0);
  ExtraCoins::extraCoins = 0.25f;
  EXPECT_EQ(DataManager::GetShopFirstCoinsCount(), 187);
}

TEST_F(SavedState, OnlyANewBestOnTheHighestLevelAnnouncesProgress) {
  Play("set open_level_count int 7\nset level_failed_times5 int 2\nset level_failed_times6 int 1");
  session.StartEmpty();
  LevelDataManager& levels = LevelDataManager::Instance();
  int raised = 0;
  levels.actionOpenLevelChanged.Listen(&levels, [&] { ++raised; });

  // Level 6 is below the highest open level and raises nothing. The 2 stars for level 7 raise the
  // event and unlock level 8, and the single star after them is no new best, so the 2 stay.
  levels.SetLevelStarCount(6, 3);
  levels.SetLevelStarCount(7, 2);
  levels.SetLevelStarCount(7, 1);
  levels.SaveFailed();
  EXPECT_EQ(raised, 1);
  // Levels 5 and 6 give 2 + 1 = 3. The failure just saved for level 7 is not part of the sum.
  EXPECT_EQ(levels.GetFailedTimeFromLevel(5), 3);
  Play("expect LevelStar7 2\nexpect LevelUnlock8 1\nexpect level_failed_times7 1");
}

using PlatformBridge = GameTest;

TEST_F(PlatformBridge, FullScreenAdsSpareBeginnersAndBuyers) {
  session.StartEmpty();
  // Each script adds to the store left by the one before, and printing empties the log, so the
  // comparison sees the calls of one attempt.
  const auto asksForAd = [this](std::string_view script) {
    Play(script);
    SystemPorting::OpenFullScreenAd();
    return Play("print platform") == R"([["saveParam",3]])";
  };
  EXPECT_FALSE(asksForAd("set open_level_count int 5"));
  EXPECT_TRUE(asksForAd("set open_level_count int 6"));
  EXPECT_FALSE(asksForAd("set AdsClose int 1"));
  // AdsClose goes back to 0 so that the purchase alone has to hold the ad back.
  EXPECT_FALSE(asksForAd("set AdsClose int 0\nset HaveBoughtGold int 1"));
}

TEST_F(PlatformBridge, ReadinessFollowsTheAnswers) {
  Play("launch\nwait 1");
  const Object listener;
  int raised = 0;
  SystemNotify::actionVideoStatusChanged->Listen(&listener, [&] { ++raised; });
  Play(
      "notify NotifyVideoReady 1\nnotify NotifyVideoReady\nnotify NotifyVideoReady no\nnotify "
      "NotifyOfferwallStatus 1");
  // An empty video answer and one that is no number leave the flag set, and just a plain 0 clears
  // it. The offerwall differs: there an empty answer does clear it.
  EXPECT_TRUE(*SystemNotify::isVideoReady);
  EXPECT_TRUE(*SystemNotify::isOfferwallsReady);
  EXPECT_EQ(raised, 2);
  Play("notify NotifyVideoReady 0\nnotify NotifyOfferwallStatus");
  EXPECT_FALSE(*SystemNotify::isVideoReady);
  EXPECT_FALSE(*SystemNotify::isOfferwallsReady);
}

TEST_F(PlatformBridge, ATestGroupIsDrawnOnce) {
  session.StartEmpty();
  Play("clock 2024-05-01 12:00:15");
  // The group follows the parity of the clock's seconds: 15 is odd and gives 2. One second later a
  // new name gets 1, while the first keeps the group it drew.
  EXPECT_EQ(ABTest::GetTestParam("odd"), 2);
  Play("clock +1");
  EXPECT_EQ(ABTest::GetTestParam("odd"), 2);
  EXPECT_EQ(ABTest::GetTestParam("even"), 1);
}

}  // namespace
}  // namespace torvane
