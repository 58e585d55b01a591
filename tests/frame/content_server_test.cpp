/*
 * Checks what the game takes from its content server, namely replies, level layouts and the time,
 * together with the clock and calendar code beneath. In the server tests Serve() sets a page,
 * Launch() or a fetch asks for it, Settle() lets replies arrive, and TakeRequests() hands over the
 * paths asked for and clears them. Settings outlive a launch, so tests that launch repeatedly also
 * check what was kept.
 */
#include <gmock/gmock.h>

#include "cardtable/rules/level_list.h"
#include "cardtable/rules/level_reader.h"
#include "daily_rewards/wheels/win_moves_wheel_model.h"
#include "engine/core/encrypt_data.h"
#include "engine/core/files.h"
#include "engine/net/curl_fetcher.h"
#include "engine/net/fetch.h"
#include "frame/state/data_manager.h"
#include "frame/time_manager.h"
#include "support/content_server_test.h"

namespace torvane {
namespace {

using testing::Contains;
using testing::HasSubstr;

constexpr const char* kTimePage = "/game_config/get_config.php";
constexpr const char* kLevel3Page = "/game_data/119/maps/Level003.txt";

TEST_F(ContentServerTest, EveryWayAFetchCanFailEndsInAnError) {
  Serve("/full", std::string(1000, '\0'));
  Serve("/oversized", std::string(1001, 'x'));
  // The limit is 1000 bytes inclusive, as 1001 fail. A body of zero bytes must arrive whole, so
  // its length has to be counted and not taken from a terminator.
  EXPECT_EQ(Get("/full").body, std::string(1000, '\0'));
  EXPECT_THAT(Get("/oversized").error, HasSubstr("too large"));
  EXPECT_THAT(Get("/missing").error, HasSubstr("503"));
  EXPECT_EQ(Get("/missing").body, "");
  EXPECT_THAT(Get("/stall", 100).error, HasSubstr("Timeout"));
  EXPECT_THAT(Get("file:///etc/passwd").error, HasSubstr("protocol"));
  EXPECT_THAT(Get("/to-file").error, HasSubstr("protocol"));
  // Comes last, since the checks above need the server; from here on even a page that was served
  // fails at the connection.
  StopServer();
  EXPECT_THAT(Get("/full").error, HasSubstr("connect"));
}

TEST_F(ContentServerTest, AReplyToAnOwnerThatHasEndedIsDropped) {
  session.StartEmpty();
  auto gone = std::make_unique<Owner>();
  const Owner staying;
  std::string called;
  FetchThen(gone.get(), "/a", [&](const WebReply&) { called += "gone"; });
  FetchThen(&staying, "/b", [&](const WebReply&) { called += "staying"; });
  // The owner ends after asking but before Settle() lets the replies in, so its callback, which
  // would otherwise still run, has to be dropped.
  gone.reset();
  Settle();
  EXPECT_EQ(called, "staying");
}

TEST_F(ContentServerTest, StartUpKeepsOnlyASoundLayoutAndAllowsVideosWhateverTheReply) {
  Play("launch\nquit\nset open_level_count int 3\nset Language string Greek");
  Serve(kLevel3Page, "<html>Please sign in to this network</html>");
  Launch();
  const auto asked = TakeRequests();
  EXPECT_THAT(asked, Contains("/ad/get_ad_config.php?package=143&lang=el"));
  EXPECT_THAT(asked, Contains(kLevel3Page));
  EXPECT_EQ(*DataManager::showFullAdLevel, 1);
  // The sign-in page arrived as a normal reply, so its content alone must keep it out of mapData.
  EXPECT_TRUE(DataManager::mapData->empty());

  const std::string layout = ReadFile(AssetPath("Map/Level001.txt"));
  Serve(kLevel3Page, layout);
  Launch();
  EXPECT_EQ((*DataManager::mapData)[3], layout);

  // Clears the requests made by the launches, so that the check below sees only what LoadMap()
  // asks for.
  TakeRequests();
  Owner panel;
  // None of the three may reach the server: 0 and 501 are no levels to fetch, and the layout of 3
  // is already held.
  for (const int level : {0, 3, 501}) panel.StartRoutine(DataManager::LoadMap(level));
  Settle();
  EXPECT_THAT(TakeRequests(), testing::Not(Contains(HasSubstr("/maps/"))));

  // Starting a level fetches the next one, although the panel that asked has gone by then.
  Serve("/game_data/119/maps/Level004.txt", layout);
  Play("open UIPlayGoal\nwait 1\ntap ButtonStart\nwait 1");
  Settle();
  EXPECT_EQ((*DataManager::mapData)[4], layout);
}

TEST_F(ContentServerTest, ALayoutUnlikeTheGamesOwnIsLoggedAndTheLevelKeepsItsOwn) {
  session.StartEmpty();
  const std::string key = App::Current().GetServices().layoutKey;
  // Each shipped layout has to pass the check made on downloads; limits tighter than the game's
  // own levels would show up here.
  for (int level = 1; level <= kLevelCount; ++level) {
    EXPECT_NO_THROW(ReadDownloadedLevel(ReadFile(AssetPath(LevelResourcePath(level))), key)) << level;
  }
  std::string xml = EncryptData::DecryptString(ReadFile(AssetPath(LevelResourcePath(3))), key);
  // The 18 characters replaced run from the opening tag to the < of the closing one, so the
  // document stays well formed and only the count is out of range.
  xml.replace(xml.find("<handCardCount>31<"), 18, "<handCardCount>998<");
  Serve(kLevel3Page, EncryptData::EncryptString(xml, key));
  session.Quit();
  Play("set First int 1\nset open_level_count int 3");
  testing::internal::CaptureStderr();
  Launch();
  EXPECT_THAT(testing::internal::GetCapturedStderr(),
              HasSubstr("level 3 is not used, and the level keeps its own "
                        "layout: handCardCount: 998 is outside 18 to 45"));
  EXPECT_TRUE(DataManager::mapData->empty());
  // The shipped layout has 31 hand cards, and one of them is turned up by the deal, which leaves
  // 30.
  Play("deal 3\nexpect table hand 30");
}

TEST_F(ContentServerTest, TheAppClockKeepsItsFirstDifferenceWhenTheDeviceClockMoves) {
  Serve(kTimePage, "2024-05-01 12:00:00*other*text");
  Play("clock 2024-05-01 12:00:30");
  Launch();
  EXPECT_NEAR(TimeManager::PhoneTimeNetTimeDelta(), 30, 0.1);
  EXPECT_EQ(TimeManager::Instance().dateTime.ToString(), "2024-05-01 12:00:30");

  Serve(kTimePage, "2024-05-03 08:00:00");
  Play("clock 2024-05-04 08:00:00");
  Launch();
  session.Wait(2);
  // The second launch finds the device a whole day ahead, but the stored 30 seconds still apply:
  // 08:00:00 from the server, plus 30, plus the 2 seconds waited.
  EXPECT_EQ(TimeManager::Instance().dateTime.ToString(), "2024-05-03 08:00:32");
}

TEST_F(ContentServerTest, ATimeThatCannotBeTrueIsNotAppliedNorKeptForLaterLaunches) {
  // The test's clock, like the program, dates from 2024-05-01; a server further west may still be on its eve.
  for (const char* reply :
       {"9999-12-31 23:59:59", "0001-01-01 00:00:00", "2024-04-29 23:59:59*", "2074-05-02 00:00:00"}) {
    Serve(kTimePage, reply);
    Launch();
    EXPECT_FALSE(TimeManager::Instance().isNetworkTimeReady) << reply;
    // A refused time must not be stored as the first difference, since that one is kept and would
    // shift the clock of later launches.
    EXPECT_EQ(TimeManager::PhoneTimeNetTimeDelta(), 0) << reply;
  }
  Serve(kTimePage, "2024-04-30 01:00:00");
  Launch();
  EXPECT_TRUE(TimeManager::Instance().isNetworkTimeReady);
  // The accepted answer has stored its difference. Setting it back to 0 makes the next answer
  // count as the first again, which then stores 5.
  Play("quit\nset phone_net_time_delta string 0");
  Serve(kTimePage, "2074-04-30 12:00:00");
  Play("clock 2074-04-30 12:00:05");
  Launch();
  EXPECT_TRUE(TimeManager::Instance().isNetworkTimeReady);
  EXPECT_NEAR(TimeManager::PhoneTimeNetTimeDelta(), 5, 0.1);
}

TEST_F(ContentServerTest, ATimeFarAheadOfTheDeviceIsRefusedWhileADeviceAheadOfTheServerGainsNothing) {
  // A later launch: the difference of the first answer is known. The device starts on the day of the build.
  const struct {
    const char* device;
    const char* reply;
    const char* appClock;
  } cases[] = {
      {"2024-05-01 12:00:00", "2064-05-01 12:00:00", nullptr},
      {"2024-05-01 12:00:00", "2024-05-02 12:00:01", nullptr},
      {"2024-05-01 12:00:00", "2024-05-02 11:59:59", "2024-05-02 12:00:29"},
      {"2030-05-01 12:00:00", "2024-05-01 12:00:00", "2024-05-01 12:00:30"},
  };
  // A reply may lead the device by less than a day: 86401 seconds are refused, 86399 accepted. An
  // accepted time gets the stored 30 seconds added, so 11:59:59 becomes 12:00:29; a refused one
  // leaves the device's time. A device six years ahead still gets the server's time.
  for (const auto& [device, reply, appClock] : cases) {
    if (session.IsRunning()) session.Quit();
    Play(fmt::format("set phone_net_time_delta string 30\nclock {}", device));
    Serve(kTimePage, reply);
    Launch();
    const TimeManager& clock = TimeManager::Instance();
    EXPECT_EQ(clock.isNetworkTimeReady, appClock != nullptr) << reply;
    EXPECT_EQ(clock.dateTime.ToString(), appClock ? appClock : device) << reply;
    EXPECT_EQ(TimeManager::PhoneTimeNetTimeDelta(), 30) << reply;
  }
}

TEST_F(ContentServerTest, TheTimeIsAskedForEveryMinuteUntilSomeReplyComes) {
  // Requests made earlier are thrown away first, so the count covers only the given seconds and
  // not the one from the launch.
  const auto asksWithin = [&](float seconds) {
    TakeRequests();
    session.Wait(seconds);
    Settle();
    return std::ranges::count(TakeRequests(), kServerTimePath);
  };
  Launch();
  EXPECT_EQ(asksWithin(59), 0);
  Serve(kTimePage, "2019-02-30 12:00:00");
  // The minute ends within these two seconds, at 60. The reply names a day that does not exist,
  // which ends the asking although the time stays unready.
  EXPECT_EQ(asksWithin(2), 1);
  EXPECT_EQ(asksWithin(61), 0);
  EXPECT_FALSE(TimeManager::Instance().isNetworkTimeReady);
}

using AppClockTest = GameTest;

TEST_F(AppClockTest, IsReadyOutOfTheBoxButNotWithoutAServer) {
  for (const std::string server : {"", "none"}) {
    session.options.server = server;
    session.Launch();
    const TimeManager& clock = TimeManager::Instance();
    session.Wait(1);
    EXPECT_EQ(clock.isNetworkTimeReady, server.empty());
    // With or without a server the clock runs on the device's time; only the ready flag tells the
    // two apart.
    EXPECT_NEAR((clock.dateTime - session.clock.Now()).TotalSeconds(), 0, 0.1);
    session.Quit();
  }
}

TEST_F(AppClockTest, TicksOnceForEachWholeSecond) {
  session.StartEmpty();
  int frame = 0;
  std::vector<int> tickedAt;
  // The wheel tells of a tick that changed its countdown.
  TimeManager::Instance().isNetworkTimeReady = true;
  WinMovesWheelModel::Instance().SaveSpinTime();
  WinMovesWheelModel::actioStatusChanged->Listen(&TimeManager::Instance(),
                                                 [&] { tickedAt.push_back(frame); });
  for (frame = 1; frame <= 10; ++frame) App::Current().Step(0.3f);
  // Steps of 0.3 pass 1, 2 and 3 seconds at frames 4, 7 and 10. The remainder has to be carried
  // over: starting from zero after each tick would give 4 and 8.
  EXPECT_EQ(tickedAt, std::vector({4, 7, 10}));
}

TEST(DateTimeTest, FollowsTheCalendarAndSurvivesAnyNumber) {
  EXPECT_EQ(DateTime::Parse("1970-01-01 00:00:00")->TicksText(), "621355968000000000");
  const DateTime moment = *DateTime::Parse("2020-12-31-9 23:59:59:5 more");
  EXPECT_EQ(moment.DayOfYear(), 366);
  EXPECT_EQ(moment.AddSeconds(1).ToString(), "2021-01-01 00:00:00");
  EXPECT_EQ((moment - moment.Date()).WholeSeconds(), kSecondsPerDay - 1);
  // Results out of range stop at the nearest end instead of wrapping round: the year at 9999 here,
  // the seconds at INT32_MIN below.
  EXPECT_EQ(moment.AddDays(1e30).Year(), 9999);
  EXPECT_EQ((DateTime() - moment).WholeSeconds(), INT32_MIN);
  const DateTime built = SystemClock().BuildDay();
  EXPECT_EQ(built, built.Date());
  EXPECT_GT(built, *DateTime::Parse("2026-01-01 00:00:00"));
  EXPECT_LE(built, SystemClock().Now());
  for (const char* text : {"", "-5", "soon", "9223372036854775807"}) {
    EXPECT_EQ(DateTime::FromTicksText(text).Ticks(), 0) << text;
  }
  // Month 257 would pass for January if it were cut to a byte before the range check, and hour 24
  // is refused rather than read as the next midnight.
  for (const char* text : {"2019-05-01", "2019-257-01 12:00:00", "2019-05-01 24:00:00", "a-b-c d:e:f"}) {
    EXPECT_FALSE(DateTime::Parse(text)) << text;
  }
}

TEST_F(ContentServerTest, ALayoutEncipheredByOpensslIsPlayed) {
  // openssl enc -des-cbc -provider legacy -provider default -K 546f7276616e6531 -iv 546f7276616e6531, of a
  // layout with eighteen hand cards and nine table cards, of which only the gold one fits the first hand
  // card.
  Serve(kLevel3Page,
        "55-AE-BF-A2-24-B8-45-39-E9-EC-7A-EC-5D-F6-6E-E0-75-DC-AF-BB-AE-AD-5A-D3-D4-D3-3F-BC-EB-94-4B-65-"
        "04-65-D3-6E-06-35-83-B5-AE-D3-69-29-EA-FA-FF-14-62-F8-96-8A-8A-BE-CB-B2-72-5C-49-08-A3-96-23-C2-"
        "91-A5-BC-9D-C3-9A-08-BA-5E-48-3F-B3-42-71-9A-42-AF-BD-74-A1-6D-55-19-27-30-47-8D-E0-B0-C2-1F-3C-"
        "A9-8E-FE-F0-62-D6-BE-07-9E-B4-7F-78-7F-E4-71-A5-B9-C3-6E-4A-91-5D-9B-6B-F7-A7-9D-82-FD-FE-E4-FD-"
        "AE-6D-BF-0C-74-99-0C-0C-D6-CD-3D-BC-F8-C9-12-11-E5-24-FD-75-40-61-B5-19-A8-17-6F-B6-8C-58-01-70-"
        "01-41-05-8A-6D-71-6F-07-B1-AF-CB-B7-DE-98-DD-16-AB-FD-35-E5-95-03-C8-C3-20-D8-EA-9D-C5-B6-8D-03-"
        "20-2E-EE-DD-CF-BF-BC-CC-A0-62-EB-38-47-C8-46-18-02-49-6D-49-9C-E3-F3-FB-04-CE-EA-35-1D-8C-CF-99-"
        "16-A2-26-03-76-4F-6A-59-92-A4-77-A5-B1-83-29-6D-13-7E-22-3D-45-AD-4F-2A-8C-D1-86-4B-D5-B3-F8-EF-"
        "B8-04-9E-33-30-B8-5B-E9-04-9C-61-F6-52-15-52-FD-31-6B-C1-1E-20-8C-1C-08-B8-D1-D4-88-D9-E9-59-95-"
        "9E-A8-FD-56-EB-92-C4-B9-DC-03-5F-3F-F8-2B-31-5D-6B-D4-8B-E2-B2-05-DE-E1-19-02-D0-06-1D-34-23-C1-"
        "92-37-AD-B6-FA-3E-E6-B7-A7-BD-6D-D9-93-65-D2-06-57-A8-46-1F-3F-0A-54-08-FB-41-4C-03-03-0A-C0-15-"
        "E5-66-AC-F5-AB-BC-C7-63-08-D5-FC-51-9A-5F-FA-38");
  Play("set First int 1\nset open_level_count int 3");
  Launch();
  // Eighteen hand cards less the one turned up leave 17.
  Play("deal 3\nexpect table table 9 gold 1 hand 17 open 4");
  // The first tap closes the level's tip.
  Play("tap 360 300\nwait 0.5\ntapcard table 0\nexpect table over true score 1000");
}

}  // namespace
}  // namespace torvane
