/*
 * Sends the answers of the platform, such as bought products and watched videos, into the game and
 * checks what each one pays. A test starts from a save without coins, lives or tools, plays a
 * notification and compares the save with the expected Payout. ExpectSaved quits the game for
 * this, so a test that goes on must launch again, which StartEmptyHanded does. Further tests cover
 * answers that overlap, answers that are malformed, and rewards that pay over time.
 */
#include <array>

#include "cardscreen/hud/ui_counters.h"
#include "cardtable/widgets/game_temp_seeds.h"
#include "economy/lives/lives_model.h"
#include "economy/offers/timer_gift_icon.h"
#include "economy/rewards/panel_bonus_get.h"
#include "economy/tools/panel_tool_unlock.h"
#include "farm/idle_farm_model.h"
#include "frame/state/data_manager.h"
#include "platform/system_notify.h"
#include "platform/system_porting.h"
#include "support/game_test.h"

namespace torvane {
namespace {

/// What one answer leaves in a save that began with no coins, lives or tools.
struct Payout {
  /// A product or a video kind.
  int number;
  // The defaults mean that nothing is paid, so a row such as {31} expects an empty save.
  int coins = 0;
  int lives = 0;
  /// The seven tools, then the undo.
  std::array<int, 8> tools{};
  // Given in hours, but compared in seconds.
  int unlimitedHours = 0;
  /// A further saved key that is then 1.
  std::string_view flag = {};
  /// Of one of the three level boosters, whichever.
  int randomBooster = 0;
};

// The same number of each tool and of the undo, except for the seventh tool, which stays at 0.
constexpr std::array<int, 8> Bundle(int each) {
  return {each, each, each, each, each, each, 0, each};
}

class Payouts : public GameTest {
 protected:
  // Leaves the game closed, as StartEmptyHanded writes its keys before it launches.
  Payouts() { Play("launch\nquit"); }

  void StartEmptyHanded() {
    for (int tool = 0; tool < kToolCount; ++tool) Play(fmt::format("set Tool{} int 0", tool));
    // Besides the goods, this resets what a purchase marks, so that each row of a table shows its
    // own effect. An end time in the past makes sure that no unlimited hours carry over from the
    // row before.
    Play(R"(set Gold int 0
            set UnDo int 0
            set current_lives int 0
            set lives_last_used_time moment -5
            set lives_unlimited_end_time moment -5
            set HaveBoughtGold int 0
            set no_ads int 0
            set BuyGoldCount int 0
            launch)");
  }

  /// Quits, so that it judges what reached the disk.
  void ExpectSaved(const Payout& wanted) {
    // Asks the running model, so it must come before the quit. The 5 seconds allow for the time
    // that passes after the payment.
    EXPECT_NEAR(LivesModel::Instance().GetUnlimitedLeftTime(), wanted.unlimitedHours * 3600, 5);
    Play("quit");
    EXPECT_EQ(Saved("Gold"), wanted.coins);
    EXPECT_EQ(Saved("current_lives"), wanted.lives);
    std::array<int, 8> tools{};
    for (int tool = 0; tool < kToolCount; ++tool) tools[tool] = Saved(fmt::format("Tool{}", tool));
    tools.back() = Saved("UnDo");
    if (wanted.randomBooster > 0) {
      // Looks for the amount among tools 3 to 5; &tools[6] is the end and not searched. For
      // product 26 one of them must hold 2, and it is set back to 0 so that the rest can be
      // compared with the fixed tools.
      const auto drawn = std::find(&tools[3], &tools[6], wanted.randomBooster);
      ASSERT_NE(drawn, &tools[6]);
      *drawn = 0;
    }
    EXPECT_EQ(tools, wanted.tools);
    if (!wanted.flag.empty()) Play(fmt::format("expect {} 1", wanted.flag));
  }

  // A key that was never saved reads as 0, the same as nothing paid.
  int Saved(std::string_view key) { return session.Store().GetInt(key, 0); }

  void Watch(int kind) {
    // The notification carries no kind, so the static must be set before it.
    SystemNotify::videoBonusType = kind;
    Play("notify NotifyVideoWatched");
  }
};

TEST_F(Payouts, EveryProductGrantsItsGoods) {
  // The order is product, coins, lives, tools, hours, flag and random booster. Product 27, for
  // example, pays 1500 coins, 5 lives, 4 of the seventh tool, 10 undos and 5 of one level booster.
  const Payout products[] = {
      {1, 150},
      {2, 500},
      {3, 1000, 0, {}, 2},
      {4, 2500},
      {5, 5000},
      {6, 10000, 0, {}, 2},
      {7, 300, 0, {5}},
      {8, 200, 0, Bundle(1), 0, "IsBigGiftBought0"},
      {9, 500, 0, Bundle(1), 0, "IsBigGiftBought1"},
      {10, 1000, 0, Bundle(3), 0, "IsBigGiftBought2"},
      {11, 2500, 0, Bundle(5), 6, "IsBigGiftBought3"},
      {12, 5000, 0, Bundle(8), 12, "IsBigGiftBought4"},
      {13, 10000, 0, Bundle(20), 24, "IsBigGiftBought5"},
      {14, 150, 5, {5}, 0, "IsFirstGoBought"},
      {15, 320, 0, {}, 0, "piggy_Index"},
      {16, 0, 5, {2, 2, 2, 2, 2, 2}},
      {17, 100, 0, {3}},
      {18, 300, 0, {8}},
      {19, 700, 0, {18}},
      {20, 600, 0, {3, 3, 3, 0, 3}},
      {21, 300},
      {22, 900},
      {23, 2000},
      {24, 400, 0, {0, 0, 0, 0, 0, 0, 5}},
      {25, 250, 5},
      {26, 500, 3, {3}, 0, "", 2},
      {27, 1500, 5, {0, 0, 0, 0, 0, 0, 4, 10}, 0, "", 5},
      {28, 0, 0, {0, 0, 0, 0, 0, 0, 1}},
      {29, 0, 0, {}, 0, "AdsClose"},
      {30, 0, 0, {0, 0, 0, 0, 0, 0, 1}},
      {31},
  };
  // Product 15 pays out this amount, hence its 320 coins. StartEmptyHanded leaves the key alone,
  // so setting it once is enough.
  Play("set piggy_gems int 320");
  for (const Payout& product : products) {
    SCOPED_TRACE(product.number);
    StartEmptyHanded();
    Play(fmt::format("notify NotifyItemBought {}", product.number));
    ExpectSaved(product);
    EXPECT_EQ(Saved("HaveBoughtGold"), 1);
    EXPECT_EQ(Saved("no_ads"), 1);
    // The comparison gives 1 or 0: products 1 to 20 raise the count, later ones leave it at 0. The
    // two marks above are set in all rows, even for product 31, which pays nothing.
    EXPECT_EQ(Saved("BuyGoldCount"), product.number <= 20);
  }
}

// The kinds that pay through a panel pay nothing here, where none is open; the scenarios play them.
TEST_F(Payouts, EveryVideoKindPaysItsReward) {
  const Payout videos[] = {
      {0, 5, 0, {}, 0, "WatchVideoCount"},
      {1, 0, 0, {}, 0, "FlyVideoBonus1"},
      {4, 0, 0, {0, 2}, 0, "ToolLock1"},
      {6, 0, 1},
      {21, 15, 0, {}, 0, "watch_random_count"},
      {22, 0, 0, {0, 0, 0, 1}},
      {23, 0, 0, {0, 0, 0, 0, 1}},
      {24, 0, 0, {0, 0, 0, 0, 0, 1}},
      {2},
      {3},
      {5},
      {7},
      {8},
      {9},
      {10},
      {20},
      {101},
      {102},
      {103},
      {999},
  };
  for (const Payout& video : videos) {
    SCOPED_TRACE(video.number);
    StartEmptyHanded();
    // Kind 4 pays the tool that this static names, so its row expects one more of Tool1, two in
    // all, and the flag ToolLock1.
    PanelToolUnLock::toolIndex = 1;
    Watch(video.number);
    // The platform hears of the video for each kind in the table, including those that pay
    // nothing.
    Play(fmt::format("sees platform video_watched_{}\nwait 1\nlacks platform 20001", video.number));
    ExpectSaved(video);
  }
}

TEST_F(Payouts, TheTablesVideoDoublesTheSeedsOfThatLevelOnly) {
  Play(
      "set open_level_count int 11\nset chicken_has_open int 1\nset ToolLock0 int 1\nset has_show_undo_tip "
      "int 1");
  // The button must be missing until a video is reported as ready.
  Play(
      "launch\nsketch 11 0,5,5 1:9,3:1\ndeal 11\nlacks buttons ButtonDoubleSeeds\nnotify NotifyVideoReady 1");
  Play("tap ButtonDoubleSeeds\nnotify NotifyVideoWatched\nlacks buttons ButtonDoubleSeeds");
  // The farm's cash starts at 0, so what it holds afterwards is this level's payment alone.
  Play("set cash_count string 0\ntapcard table 1\nawait panels UIComplete");
  const float tally = GameTempSeeds::Instance().tempSeedCount.GetNum();
  // With a tally of 0 the doubling below would hold without proving anything.
  EXPECT_GT(tally, 0);
  EXPECT_FLOAT_EQ(IdleFarmModel::Instance().GetCash(0).GetNum(), 2 * tally);

  Play("wait 3\ntap OnButtonToMapTaped");
  // The doubling ends when the table is left, so the next level starts without it.
  EXPECT_FALSE(UI_SeedCount::VideoDouble());
}

TEST_F(Payouts, RepeatedVideosFollowTheirSchedules) {
  StartEmptyHanded();
  // The fifth video adds no coins, as it pays one Tool0 instead, and the sixth pays 5 coins again.
  for (const int coins : {5, 10, 15, 20, 20, 25}) {
    Watch(0);
    EXPECT_EQ(Saved("Gold"), coins);
  }
  Play("expect Tool0 1\nexpect WatchVideoCount 5\nset Gold int 0");

  // The first seven videos of this kind pay 86 coins together; the eighth adds an amount between 3
  // and 10.
  for (int i = 0; i < 7; ++i) Watch(21);
  Play("expect Gold 86");
  Watch(21);
  Play("between Gold 89 96");
}

TEST_F(Payouts, TwoAnswersDuringTheRewardDialogAreBothPaid) {
  StartEmptyHanded();
  Play("notify NotifyItemBought 7\nwait 0.5\nsees panels BonusGet");
  // Arrives while the dialog for product 7 is open. Product 7 pays 300 coins and 5 tools, product
  // 17 pays 100 and 3, and the offerwall pays 40, which makes 440 and 8.
  App::Current().PostAnswer("SystemNotify", "NotifyItemBought", "17");
  Play("notify NotifyOfferwallCoinsGot 40\nwait 3\nlacks panels BonusGet");
  ExpectSaved({0, 440, 0, {8}});
}

TEST_F(Payouts, BadAnswersOnlyCloseTheWaitOverlay) {
  StartEmptyHanded();
  // 4294967297 is 2^32 + 1 and would turn into product 1 if it were cut to 32 bits, just as 1.5
  // would if reading stopped at the dot.
  for (const char* text : {"x", "0", "-3", "1.5", "4294967297"}) {
    SCOPED_TRACE(text);
    Play(
        fmt::format("open Wait\nnotify NotifyItemBought {0}\nlacks panels Wait\n"
                    "notify NotifyOfferwallCoinsGot {0}\nlacks panels BonusGet",
                    text));
  }
  ExpectSaved({0});
  EXPECT_EQ(Saved("HaveBoughtGold") + Saved("no_ads") + Saved("BuyGoldCount"), 0);
}

TEST_F(Payouts, TheCoinFlyPaysTheRemainderAndThenTheRest) {
  StartEmptyHanded();
  Play("home");
  PanelBonusGet::normalBonus = BonusVector{47, 0, 2};
  SystemNotify::Instance().StartRoutine(SystemNotify::Instance().GetBonus());
  // The routine pays while it runs, so the game must not quit before it has ended.
  Play("wait 6");
  ExpectSaved({0, 47, 0, {2}});
}

TEST_F(GameTest, TheDesktopExitDialogQuitsOnlyOnConfirmation) {
  Play("desktop\nlaunch\nhome");
  // Cancelling comes first, since a request to quit that is already set would hide a wrong one.
  for (const bool confirm : {false, true}) {
    SystemPorting::OpenExitDialog();
    Play(fmt::format("wait 0.5\ntap {}", confirm ? "HostConfirm" : "HostCancel"));
    EXPECT_EQ(App::Current().QuitRequested(), confirm);
  }
}

TEST_F(Payouts, EachTriggerGroupOfAnOfferFiresOnce) {
  Play("set open_level_count int 7\nset game_start_times int 5\nlaunch");
  // Level 7 meets no trigger of this offer. At level 20 two groups are open, so two calls succeed
  // and the third finds both used up.
  EXPECT_FALSE(TimerGiftIcon::ShowGiftPanel(GiftType::StarterPack));
  Play("set open_level_count int 20");
  EXPECT_TRUE(TimerGiftIcon::ShowGiftPanel(GiftType::StarterPack));
  EXPECT_TRUE(TimerGiftIcon::ShowGiftPanel(GiftType::StarterPack));
  EXPECT_FALSE(TimerGiftIcon::ShowGiftPanel(GiftType::StarterPack));
}

}  // namespace
}  // namespace torvane
