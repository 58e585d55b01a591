#include <gmock/gmock.h>

#include "daily_rewards/wheels/win_moves_wheel_model.h"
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
  EXPECT_EQ(Get("/full").body, std::string(1000, '\0'));
  EXPECT_THAT(Get("/oversized").error, HasSubstr("too large"));
  EXPECT_THAT(Get("/missing").error, HasSubstr("503"));
  EXPECT_EQ(Get("/missing").body, "");
  EXPECT_THAT(Get("/stall", 100).error, HasSubstr("Timeout"));
  EXPECT_THAT(Get("file:///etc/passwd").error, HasSubstr("protocol"));
  EXPECT_THAT(Get("/to-file").error, HasSubstr("protocol"));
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
  EXPECT_TRUE(DataManager::mapData->empty());

  const std::string layout = ReadFile(AssetPath("Map/Level001.txt"));
  Serve(kLevel3Page, layout);
  Launch();
  EXPECT_EQ((*DataManager::mapData)[3], layout);

  TakeRequests();
  Owner panel;
  for (const int level : {0, 3, 501}) panel.StartRoutine(DataManager::LoadMap(level));
  Settle();
  EXPECT_THAT(TakeRequests(), testing::Not(Contains(HasSubstr("/maps/"))));

  // Starting a level fetches the next one, although the panel that asked has gone by then.
  Serve("/game_data/119/maps/Level004.txt", layout);
  Play("open UIPlayGoal\nwait 1\ntap ButtonStart\nwait 1");
  Settle();
  EXPECT_EQ((*DataManager::mapData)[4], layout);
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
  EXPECT_EQ(TimeManager::Instance().dateTime.ToString(), "2024-05-03 08:00:32");
}

TEST_F(ContentServerTest, ATimeThatCannotBeTrueIsNotAppliedNorKeptForLaterLaunches) {
  // The test's clock, like the program, dates from 2024-05-01; a server further west may still be on its eve.
  for (const char* reply :
       {"9999-12-31 23:59:59", "0001-01-01 00:00:00", "2024-04-29 23:59:59*", "2074-05-02 00:00:00"}) {
    Serve(kTimePage, reply);
    Launch();
    EXPECT_FALSE(TimeManager::Instance().isNetworkTimeReady) << reply;
    EXPECT_EQ(TimeManager::PhoneTimeNetTimeDelta(), 0) << reply;
  }
  Serve(kTimePage, "2024-04-30 01:00:00");
  Launch();
  EXPECT_TRUE(TimeManager::Instance().isNetworkTimeReady);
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
  const auto asksWithin = [&](float seconds) {
    TakeRequests();
    session.Wait(seconds);
    Settle();
    return std::ranges::count(TakeRequests(), kServerTimePath);
  };
  Launch();
  EXPECT_EQ(asksWithin(59), 0);
  Serve(kTimePage, "2019-02-30 12:00:00");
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
  EXPECT_EQ(tickedAt, std::vector({4, 7, 10}));
}

TEST(DateTimeTest, FollowsTheCalendarAndSurvivesAnyNumber) {
  EXPECT_EQ(DateTime::Parse("1970-01-01 00:00:00")->TicksText(), "621355968000000000");
  const DateTime moment = *DateTime::Parse("2020-12-31-9 23:59:59:5 more");
  EXPECT_EQ(moment.DayOfYear(), 366);
  EXPECT_EQ(moment.AddSeconds(1).ToString(), "2021-01-01 00:00:00");
  EXPECT_EQ((moment - moment.Date()).WholeSeconds(), kSecondsPerDay - 1);
  EXPECT_EQ(moment.AddDays(1e30).Year(), 9999);
  EXPECT_EQ((DateTime() - moment).WholeSeconds(), INT32_MIN);
  const DateTime built = SystemClock().BuildDay();
  EXPECT_EQ(built, built.Date());
  EXPECT_GT(built, *DateTime::Parse("2026-01-01 00:00:00"));
  EXPECT_LE(built, SystemClock().Now());
  for (const char* text : {"", "-5", "soon", "9223372036854775807"}) {
    EXPECT_EQ(DateTime::FromTicksText(text).Ticks(), 0) << text;
  }
  for (const char* text : {"2019-05-01", "2019-257-01 12:00:00", "2019-05-01 24:00:00", "a-b-c d:e:f"}) {
    EXPECT_FALSE(DateTime::Parse(text)) << text;
  }
}

TEST_F(ContentServerTest, ALayoutEncipheredByOpensslIsPlayed) {
  // openssl enc -des-cbc -provider legacy -provider default -K 546f7276616e6531 -iv 546f7276616e6531, of a
  // layout with one hand card and one gold card that fits it.
  Serve(kLevel3Page,
        "55-AE-BF-A2-24-B8-45-39-E9-EC-7A-EC-5D-F6-6E-E0-75-DC-AF-BB-AE-AD-5A-D3-3F-81-D3-1F-FB-D7-59-07-"
        "B8-21-50-EE-EC-BA-8A-39-AF-EE-3C-C9-0C-F1-50-8B-AE-21-1A-F9-3F-63-A4-A5-B1-A9-96-E8-67-3E-20-08-"
        "C0-3D-5C-2D-03-73-88-2E-B0-BC-7F-FC-17-4A-65-84-EB-AF-00-13-7D-77-4D-4C-95-5D-F6-82-59-95-19-47-"
        "2E-99-C0-6B-FC-D2-E6-35-C1-54-2E-B3-2F-95-88-2B-CB-D8-4C-A9-FE-EA-64-9F-B2-A2-A2-5A-68-23-5E-65-"
        "7C-A6-81-04-02-E5-6F-B0-6F-AF-6D-9E-35-11-05-E2-11-3D-4D-29-74-DD-36-8B-75-FF-8D-39-F4-12-57-4D-"
        "6A-FC-A3-CF-74-44-63-41-71-BD-38-85-46-04-A9-91-4B-FF-28-1C-A2-55-C7-0D-D4-63-C5-19-E2-49-D7-8F-"
        "E0-6C-D4-57-FD-40-16-72-DB-1E-AA-2B-43-0E-3B-89-5D-40-40-08-4B-37-1E-A5-20-FB-72-63-AC-49-3A-2D-"
        "8B-8C-DA-46-29-0F-E6-97-DE-AF-19-54-36-68-04-98-09-6C-31-0C-63-CF-3E-4D-41-94-A8-D6-9B-B9-D8-E3-"
        "73-D1-25-22-88-28-4C-F2-34-13-3C-9B-17-60-4F-2F-0D-0D-BA-A2-E1-4A-27-FC");
  Play("set First int 1\nset open_level_count int 3");
  Launch();
  Play("deal 3\nexpect table table 1 gold 1 hand 0 open 4");
  // The first tap closes the level's tip.
  Play("tap 360 300\nwait 0.5\ntapcard table\nexpect table over true score 1000");
}

}  // namespace
}  // namespace torvane
