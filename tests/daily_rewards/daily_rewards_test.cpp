/*
 * Drives the game's reward features with scripted taps, waits and clock changes, then compares
 * counters and stored values with what they held before. The fixture launches, picks a level and
 * looks things up in the live scene. Its stock snapshot and the name of the prize on a wheel use
 * the same keys, so a test can add the prize it sees to the old stock and expect equality. State
 * sits in singletons and the settings store, which scripts and direct calls both change. A panel
 * has to be open before its slots, ball or wheel can be found.
 */
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "cardtable/game_manager.h"
#include "daily_rewards/jackpot/pinball_field.h"
#include "daily_rewards/jackpot/ui_jackpot.h"
#include "daily_rewards/login/daily_login_mode.h"
#include "daily_rewards/spin/panel_spin.h"
#include "daily_rewards/spin/spin_icon.h"
#include "daily_rewards/wheels/prize_wheel.h"
#include "economy/lives/lives_model.h"
#include "engine/app.h"
#include "engine/physics/physics_world.h"
#include "engine/storage/settings_store.h"
#include "engine/time/frame_time.h"
#include "engine/ui/label.h"
#include "frame/panels/ui_manager.h"
#include "frame/state/data_manager.h"
#include "frame/time_manager.h"
#include "levels/level_data_manager.h"
#include "support/game_test.h"

namespace torvane {
namespace {

class DailyRewards : public GameTest {
 protected:
  /// Past the home screen's pop-ups, which go by the level at launch.
  void StartAtLevel(int level) {
    // Launching comes first: setting the level earlier would let the new level decide which
    // pop-ups cover the home screen.
    Play("launch\nhome");
    LevelDataManager::Instance().SetOpenLevelsCount(level);
  }

  template <class T>
  static std::vector<T*> All() {
    // Inactive components are dropped, so a closed or hidden panel adds nothing and `.at(0)` on
    // the result throws instead of returning a stale object.
    std::vector<T*> all = Scene::Current().Root().GetAllBelow<T>();
    std::erase_if(all, [](const T* one) { return !one->IsActive(); });
    return all;
  }

  // Needs an active slot of that type, since the search result is dereferenced unchecked; open the
  // jackpot panel first. With several slots of one type, the first in tree order is returned.
  static Bonus& Slot(BonusType type) {
    const auto slots = All<Bonus>();
    return **std::ranges::find(slots, type, &Bonus::bonusType);
  }

  /// How many of each item there are, by its sprite.
  static std::map<std::string, int> Stock() {
    // The undo count is kept apart from the numbered tools, so it is entered by hand. Everything
    // is keyed by sprite name to match what PrizeShown returns.
    std::map<std::string, int> stock{{"tool_undo", DataManager::GetUnDoCount()}};
    for (int tool = 0; tool < kToolCount; ++tool) {
      stock[std::string(ToolSprite(static_cast<BoosterType>(tool)))] = DataManager::GetToolCount(tool);
    }
    return stock;
  }

  /// The picture that the player sees under the pointer.
  static std::string PrizeShown() {
    // Expects one open wheel. The sector's first child is the prize picture, and its node name
    // doubles as a key into Stock.
    const PrizeWheel& wheel = *All<PrizeWheel>().at(0);
    return wheel.GetNode().FindBelow("Disc")->Child(wheel.SectorUnderPointer()).Child(0).Name();
  }

  static JackpotModle& Jackpot() { return JackpotModle::Instance(); }
};

// Simulates the drops by stepping the physics directly, so 2000 falls need no frames or waits and
// their time is counted in physics steps.
TEST_F(DailyRewards, PinballOdds) {
  constexpr int kDrops = 2000;
  StartAtLevel(10);
  Play("open UIJackpot\nwait 1");
  UIPinball& ball = *All<UIPinball>().at(0);
  Bonus& pot = Slot(BonusType::Jackpot);
  const auto slots = All<Bonus>();
  // With the listeners gone, a landing only changes the type. Otherwise the reactions to each
  // landing would run during the next drops.
  Jackpot().OnChnageJackpotType.Clear();

  std::map<BonusType, int> byType;
  std::set<std::pair<BonusType, bool>> slotsHit;
  float longest = 0;
  float total = 0;
  for (int drop = 0; drop < kDrops; ++drop) {
    // The ball is put back before the type returns to Playing, and it is released only after the
    // pot has moved and the world has stepped once, so each fall begins from the same state apart
    // from the pot's place.
    ball.PinballState(false);
    Jackpot().SetJackpotType(JackpotType::Playing);
    pot.ResetSpeed();
    // A random number of steps varies where the pot is at the moment of release; without it each
    // drop would meet the pot in the same phase.
    for (int wait = RandomRange(0, 90); wait > 0; --wait) pot.OnPhysicsStep();
    PhysicsWorld::Current().Step();
    ball.PinballState(true);
    float fall = 0;
    for (; Jackpot().GetJackpotType() == JackpotType::Playing; fall += kPhysicsStep) {
      const Vec2 place = ball.GetNode().AnchoredPosition();
      // The limit turns a ball that never lands into a failure with its position, where the loop
      // would otherwise run for ever.
      ASSERT_LT(fall, UIJackpot::kLongestFall) << "stuck at " << place.x << " " << place.y;
      pot.OnPhysicsStep();
      PhysicsWorld::Current().Step();
    }
    longest = std::max(longest, fall);
    total += fall;
    const BonusType type = Jackpot().bonusType;
    ++byType[type];
    if (type != BonusType::Jackpot) {
      // Slots of one type are told apart by the side the ball landed on, left being x below 0.
      // Legendary is counted as a single slot whichever side it is. The set should therefore grow
      // to the number of slots without the pot.
      slotsHit.emplace(type, type != BonusType::Legendary && ball.GetNode().AnchoredPosition().x < 0);
    }
  }

  for (const auto& [type, count] : byType) fmt::print("{:10}{:5}\n", EnumName(type), count);
  fmt::print("a fall takes {:.1f} s, at most {:.1f} s\n", total / kDrops, longest);
  EXPECT_EQ(slotsHit.size(), slots.size() - 1);
  // Relies on the enum running from the likeliest prize to the rarest: each type must be hit
  // strictly more often than the next. A type that was never hit reads as 0 here.
  for (int type = Index(BonusType::Common); type < Index(BonusType::Jackpot); ++type) {
    EXPECT_GT(byType[static_cast<BonusType>(type)], byType[static_cast<BonusType>(type + 1)]) << type;
  }
}

TEST_F(DailyRewards, EachSlotPaysItsPrizeOnce) {
  // Serves twice: as the prize expected from a slot, and as the snapshot of the same counters
  // before the drop.
  struct Case {
    BonusType slot;
    int plays, lives, coins, tools;
  };
  // Sums all items because which tool a slot gives is not fixed here; only the number of tools is
  // compared.
  const auto tools = [] {
    int sum = 0;
    for (const auto& [item, count] : Stock()) sum += count;
    return sum;
  };
  StartAtLevel(10);
  Play("open UIJackpot\nwait 1");
  for (const Case& prize : {Case{BonusType::Common, 1, 0, 0, 0},
                            {BonusType::Uncommon, 0, 1, 0, 0},
                            {BonusType::Unusual, 0, 0, 28, 0},
                            {BonusType::Rare, 0, 0, 0, 1},
                            {BonusType::Legendary, 0, 0, 0, 1},
                            {BonusType::Jackpot, 0, 0, 10000, 0},
                            {BonusType::Null, 0, 0, 0, 0}}) {
    SCOPED_TRACE(EnumName(prize.slot));
    Jackpot().ChangeFreeCount(1);
    // The drop uses up the play granted just above, so the snapshot already leaves it out. For
    // Common, a count of 4 after the grant is noted as 3; the drop takes it to 3, the prize back
    // to 4, and the difference is the expected 1.
    const Case before{prize.slot, Jackpot().GetFreeCount() - 1, LivesModel::Instance().BonusLives(),
                      DataManager::GetGoldCount(), tools()};
    // The second tap must not spend another play, and the exit button must not close the panel
    // while the ball is in play; the check for UIJackpot further down would notice.
    Play("doubletap ButtonDrop\nwait 1\ntap OnExitButton");
    Bonus& slot = *All<Bonus>().front();
    // Relabels whichever slot comes first and clicks it, so the prize does not depend on where the
    // ball falls. Null stands for a landing that pays nothing.
    slot.bonusType = prize.slot;
    slot.OnClick();
    Play("wait 8\nsees panels UIJackpot");
    // Back at Loading, the machine is ready for the next round of this loop, which uses the same
    // open panel.
    EXPECT_EQ(Jackpot().GetJackpotType(), JackpotType::Loading);
    EXPECT_EQ(Jackpot().GetFreeCount() - before.plays, prize.plays);
    EXPECT_EQ(LivesModel::Instance().BonusLives() - before.lives, prize.lives);
    EXPECT_EQ(DataManager::GetGoldCount() - before.coins, prize.coins);
    EXPECT_EQ(tools() - before.tools, prize.tools);
  }
}

TEST_F(DailyRewards, TheJackpotsCoinsAreGroupedAsTheLanguageWritesThem) {
  StartAtLevel(10);
  // German groups thousands with a point. The number is checked both on the panel and, below, in
  // the sentence that announces the win.
  Play("set Language string German\nopen UIJackpot\nwait 1\nsees texts 10.000");
  Jackpot().ChangeFreeCount(1);
  Play("doubletap ButtonDrop\nwait 1");
  Bonus& slot = *All<Bonus>().front();
  slot.bonusType = BonusType::Jackpot;
  slot.OnClick();
  Play("await texts \"Du hast 10.000 Münzen\"");
}

TEST_F(DailyRewards, AStuckBallIsDroppedAgainForFree) {
  StartAtLevel(10);
  Play("open UIJackpot\nwait 1\ntap ButtonDrop");
  Body& ball = All<UIPinball>().at(0)->GetNode().Need<Body>();
  // Without gravity the ball hangs where it was released, which stands in for one that is wedged.
  // The old value is kept for the second drop.
  const float gravity = std::exchange(ball.gravityScale, 0);
  // Just past the longest fall allowed, the ball has been taken out of the simulation but not
  // dropped again yet. Gravity has to be restored in this gap, or the next drop would hang as
  // well.
  session.Wait(UIJackpot::kLongestFall + 0.7f);
  EXPECT_FALSE(ball.IsSimulated());
  ball.gravityScale = gravity;
  // A count of 1 after two drops shows that the repeat was not counted as a play of its own.
  Play("await panels UISuccessful\nexpect JackpotDropCount 1\nbetween Gold 0 28");
}

// Places the pot by hand and calls its step directly. No script runs in between, so no frame moves
// it and exact positions can be compared.
TEST_F(DailyRewards, ThePotTurnsAtTheEdgeAndDodgesNearTheMiddle) {
  StartAtLevel(10);
  Play("open UIJackpot");
  Bonus& pot = Slot(BonusType::Jackpot);
  Node& node = pot.GetNode();
  node.SetAnchoredPosition({170, -312});
  pot.OnPhysicsStep();
  // One step covers 6 units here, from 170 to 176.
  EXPECT_EQ(node.AnchoredPosition().x, 176);
  node.SetAnchoredPosition({60, -312});
  pot.ChangeSpeed();
  pot.OnPhysicsStep();
  // The expected place is 20.4, so the pot has jumped far to the left of the 60 it was put at,
  // much further than the plain step of 6 above.
  EXPECT_FLOAT_EQ(node.AnchoredPosition().x, 30 - 9.6f);
}

// Three hours are 10800 seconds. Started at 23:00 on 31 December they end at 02:00 in the new
// year, so a count based on the day of the year alone would go wrong. One second before the end
// the time still reads 1, then 0. The two years differ in length, 365 and 366 days.
TEST_F(DailyRewards, ALikeCoolsDownAcrossNewYear) {
  StartAtLevel(10);
  for (const std::string_view year : {"2023", "2024"}) {
    Play(fmt::format("clock {}-12-31 23:00:00", year));
    Jackpot().ChangeJacpotGoodTime(3);
    Play("clock +10799");
    EXPECT_EQ(Jackpot().GetJackpotGoodTime(), 1);
    Play("clock +1");
    EXPECT_EQ(Jackpot().GetJackpotGoodTime(), 0);
  }
}

TEST_F(DailyRewards, ThePreviousWinnerAndThePotReadInThePlayersLanguage) {
  struct Case {
    std::string_view language, clock, winnerLine, potLabel;
  };
  StartAtLevel(10);
  // Drawn at 10:02, four minutes back; a like has been given since, so the winner stays.
  Play("set JackpotWinnerTimeHour int 10\nset JackpotWinnerTimeMinute int -2\nset isChangeInformation int 1");
  Play("set JackpotPreviousWinnerIcon int 0\nset JackpotPreviousWinnerName string Ada");
  // Hour 10 with minute -2 means 9:58. At 10:02 that is 4 minutes ago; at 11:30 it is 1 hour 32,
  // shown as 1 hour; at 12:10 it is 2 hours 12, shown as 2. Minutes beyond a full hour are
  // dropped, not rounded.
  for (const Case& line : {Case{"English", "10:02:00", "4 min ago", "Jackpot"},
                           {"English", "11:30:00", "1 hour ago", "Jackpot"},
                           {"German", "12:10:00", "vor 2 Std.", "Jackpot"},
                           {"Japanese", "10:50:00", "52分前", "ジャックポット"},
                           {"Arabic", "10:03:00", "منذ 5 د", "الجائزة الكبرى"}}) {
    SCOPED_TRACE(line.language);
    Play(fmt::format("set Language string {}\nclock 2026-05-02 {}", line.language, line.clock));
    Play("open UIJackpot\nwait 1");
    Play(fmt::format("sees texts \"{}\"", line.winnerLine));
    std::vector<std::string> potTexts;
    // Only the labels below the pot are read, so the same word elsewhere on the panel cannot
    // satisfy the check.
    for (const Label* label : Slot(BonusType::Jackpot).GetNode().GetAllBelow<Label>()) {
      potTexts.push_back(label->Text());
    }
    EXPECT_THAT(potTexts, testing::Contains(line.potLabel));
    // The panel is closed after each case so that the next one opens it under its own language and
    // clock.
    Play("tap OnExitButton\nwait 1");
  }
}

TEST_F(DailyRewards, TheDailyWheelPaysWhatIsUnderThePointerOnce) {
  StartAtLevel(115);
  std::set<std::string> seen;
  for (int day = 0; day < 30; ++day) {
    auto stock = Stock();
    Play("open UIDailyBoosterWheel\nwait 0.5\ndoubletap OnButtonSpinTaped\nawait panels UISuccessful");
    // insert returns the stored name whether it is new or a repeat, so one expression records the
    // prize and counts it. A name that Stock does not know would add a key and fail the
    // comparison.
    ++stock[*seen.insert(PrizeShown()).first];
    // The button is still there for two seconds.
    UIManager::Instance().ClosePanel();
    // A further tap on the lingering button must neither pay again nor start another spin; the
    // wait is long enough for a wrongly started one to show up in the stock.
    Play("wait 0.1\ntap OnButtonSpinTaped\nwait 7\ntap ButtonClose\nwait 0.5");
    EXPECT_EQ(Stock(), stock);
    // Moves the game's own clock on by a day, which makes the wheel available again for the next
    // round.
    TimeManager::Instance().dateTime = TimeManager::Instance().dateTime.AddDays(1);
  }
  EXPECT_EQ(seen.size(), 6);
}

TEST_F(DailyRewards, TheEventWheelPaysWhatIsUnderThePointerThoughReopened) {
  StartAtLevel(10);
  constexpr int kSpins = 8;
  // Exactly enough for eight spins at 50 coins. A double tap that charged twice would run out
  // early, and the last line needs the purse empty for the tap to lead to the shop.
  DataManager::ChangeGoldCount(kSpins * 50);
  for (int spin = 0; spin < kSpins; ++spin) {
    auto stock = Stock();
    // The panel is left in the middle of the spin and opened again. The prize must still arrive,
    // and the reopened wheel must point at the one that was paid.
    Play("open UISpin\nwait 1\ndoubletap Spin\nwait 1\nkey back\nwait 1\nopen UISpin\nawait panels BonusGet");
    ++stock[PrizeShown()];
    EXPECT_EQ(Stock(), stock);
    Play("wait 1\nkey back\nwait 1");
  }
  Play("expect Gold 0\ntap Spin\nsees panels GoldShop");
}

TEST_F(DailyRewards, TheOutOfMovesWheelIsFreeOnceAndPlayOnSparesLaterOffers) {
  // Builds a small level whose hand runs out after one card, which brings up the offer that leads
  // to the wheel.
  Play(R"(launch
          set has_show_undo_tip int 1
          set open_level_count int 6
          set Gold int 2100
          sketch 6 0,5 13:1,3:9,^13:3
          deal 6
          tapcard hand
          await panels UIAddMovesAndBoosters
          wait 1
          tap OnButtonWinCardsTaped
          wait 1)");
  int playOns = 0;
  for (int spin = 0; spin < 12; ++spin) {
    auto stock = Stock();
    Play("doubletap OnButtonSpinTaped\nwait 6");
    // The first spin is free and later ones cost 70, so the balance is 2100 after spin 0, 2030
    // after spin 1 and 1330 after spin 11. A double tap has to charge once.
    EXPECT_EQ(DataManager::GetGoldCount(), 2100 - 70 * spin);
    if (PrizeShown() != "tool_plus_five") {
      ++stock[PrizeShown()];
      Play("sees panels UISuccessful\nwait 4");
    } else if (++playOns > 1) {
      Play("tap ButtonPlayOn\nwait 3\nlacks panels UI\nexpect table hand 5");
      for (int card = 0; card < 5; ++card) Play("tapcard hand\nwait 0.5");
      Play(R"(await panels UIAddMovesAndBoosters
              wait 1
              tap OnButtonWinCardsTaped
              wait 1
              tap ButtonClose
              wait 1
              tap OnButtonWinCardsTaped
              wait 1)");
    }
    // The extra cards go to the hand and not into the stock, so after that prize the snapshot has
    // to match unchanged.
    EXPECT_EQ(Stock(), stock);
  }
  // Makes sure that the play-on branch was really taken at least once; otherwise the test would
  // pass without covering it.
  EXPECT_GT(playOns, 1);
}

TEST_F(DailyRewards, AnOutOfMovesSpinCutShortPaysItsToolOrGivesItsPriceBack) {
  // Kept as a script because each round ends its level and has to get stuck afresh before the
  // wheel can be opened.
  const std::string stuck = R"(sketch 6 0,5 13:1,3:9,^13:3
                               deal 6
                               tapcard hand
                               await panels UIAddMovesAndBoosters
                               wait 1
                               tap OnButtonWinCardsTaped
                               wait 1)";
  Play("launch\nset has_show_undo_tip int 1\nset open_level_count int 6\nset Gold int 700");
  // The moment of the last free spin; "0" means that none has been used.
  const auto freeSpinStamp = [] { return Settings().GetString("win_move_spin_time", "0"); };
  int tools = 0;
  int givenBack = 0;
  for (int spin = 0; spin < 12; ++spin) {
    Play(stuck);
    // Taken before the spin starts, so whatever the spin does when it is cut short shows up as a
    // difference from these three values.
    const auto stock = Stock();
    const int coins = DataManager::GetGoldCount();
    const std::string stamp = freeSpinStamp();
    Play("doubletap OnButtonSpinTaped\nwait 1");
    // Each spin ends with the level, given up through the settings panel, or with the app.
    if (spin % 3 != 2) {
      Play("key back\nwait 1\ntap OnButtonExitTaped\nwait 1\ntap ButtonQuit\nawait panels UIFailed");
      Play("lacks panels UIWinMovesWheel\ndismiss UIFailed\nwait 1\ntap OnButtonToMapTaped\nwait 2");
    } else {
      Play("quit\nlaunch\nhome");
    }

    const int paid = coins - DataManager::GetGoldCount();
    if (Stock() != stock) {
      ++tools;
      // The stamp from before the spin tells the price: "0" means that this was the free one, any
      // other value that it cost 70.
      EXPECT_EQ(paid, stamp == "0" ? 0 : 70);
      int more = 0;
      // Sums over all items, so that one tool gained cannot hide behind another lost or paid
      // twice.
      for (const auto& [item, count] : Stock()) more += count - stock.at(item);
      EXPECT_EQ(more, 1);
    } else {
      ++givenBack;
      EXPECT_EQ(paid, 0);
      // Without a tool the spin must leave no trace: the coins are back, and a free spin can be
      // used again because its stamp is restored.
      EXPECT_EQ(freeSpinStamp(), stamp);
    }
  }
  EXPECT_GT(tools, 0);
  EXPECT_GT(givenBack, 0);
}

TEST_F(DailyRewards, OnlyTheOutOfMovesWheelKeepsItsPrizesUpright) {
  StartAtLevel(115);
  const auto tilts = [] {
    std::set<int> tilts;
    for (const PrizeWheel* wheel : All<PrizeWheel>()) {
      for (int sector = 0; sector < PrizeWheel::kSectors; ++sector) {
        const Node& prize = wheel->GetNode().FindBelow("Disc")->Child(sector).Child(0);
        // Rounds to whole degrees and folds into 0 to 359, so that equal directions compare equal:
        // -45 becomes 315, and 359.7 rounds to 360 and becomes 0. World angles include the turn of
        // the disc.
        tilts.insert((static_cast<int>(std::lround(prize.WorldAngles().z)) % 360 + 360) % 360);
      }
    }
    return tilts;
  };
  Play("set Gold int 70\nopen UIWinMovesWheel\nwait 1\ndoubletap OnButtonSpinTaped\nwait 2.5");
  // Checked in mid-spin as well as after it, since prizes straightened only at the end would pass
  // the later check alone.
  EXPECT_EQ(tilts(), std::set<int>{0});
  Play("wait 5\nsees panels UIWinMovesWheel");
  EXPECT_EQ(tilts(), std::set<int>{0});
  Play("dismiss\nopen UIDailyBoosterWheel\nwait 1");
  // Here the prizes turn with the disc, so each sector gives an angle of its own. The other wheel
  // was dismissed first, as its upright prizes would be collected too.
  EXPECT_EQ(tilts().size(), PrizeWheel::kSectors);
}

TEST_F(DailyRewards, EachMilestoneStartsOneSpinEvent) {
  StartAtLevel(16);
  EXPECT_FALSE(PanelSpin::ShouldShowSpin());
  LevelDataManager::Instance().SetOpenLevelsCount(26);
  // The call uses up what it reports. Going from level 16 to 26 passes two milestones, so it
  // answers yes twice and then no.
  for (const bool shown : {true, true, false}) EXPECT_EQ(PanelSpin::ShouldShowSpin(), shown);
  EXPECT_EQ(SpinIcon::GetSpinTime(), 1800);
  Play("wait 1.1\nsees buttons ButtonSpinEvent\nclock +1800\nwait 1.1\nlacks buttons ButtonSpinEvent");
  // Pairs on either side of a border: 14 is the last roll of sector 0 and 15 the first of sector
  // 1, 59 the last of sector 3 and 60 the first of sector 4. 99 falls in sector 7.
  for (const auto& [roll, sector] : {std::pair{14, 0}, {15, 1}, {59, 3}, {60, 4}, {99, 7}}) {
    EXPECT_EQ(PanelSpin::SectorOfRoll(roll), sector);
  }
}

TEST_F(DailyRewards, TheCalendarPopsUpTwiceADayAndRecordsOnlyWhatItPaid) {
  StartAtLevel(8);
  auto& calendar = DailyLoginMode::Instance();
  // A reference to the live clock, so the assignments below move the game's time itself.
  DateTime& now = TimeManager::Instance().dateTime;
  EXPECT_TRUE(calendar.CanPopUp());
  calendar.SavePopUpTime();
  // One second short of twelve hours since the recorded pop-up is still too early; the next second
  // is enough.
  now = now.AddSeconds(43199);
  EXPECT_FALSE(calendar.CanPopUp());
  now = now.AddSeconds(1);
  EXPECT_TRUE(calendar.CanPopUp());

  // The stored time changes only once the panel is open with its claim button showing. The tap
  // therefore has to consult the store again, and the index must stay at 0.
  Play("open UIDailyLogin\nwait 0.5\nset daily_bonus_time moment -60\ntap OnButtonClaimTaped");
  EXPECT_EQ(calendar.BonusIndex(), 0);
}

TEST_F(DailyRewards, EachRewardIsPaidOnceADayForEightDays) {
  // The items each day adds to the stock. An empty entry is a day that gives unlimited lives, and
  // the eighth entry is the first day's reward again.
  const std::vector<std::vector<std::string>> calendar = {{},
                                                          {"tool_undo"},
                                                          {"tool_shears"},
                                                          {"tool_fireworks"},
                                                          {"tool_wand"},
                                                          {},
                                                          {"tool_undo", "tool_plus_five"},
                                                          {}};
  // The values are written while the game is closed, so the next launch starts from them.
  Play("launch\nquit\nset open_level_count int 115\nset level_star_collected_114 int 1");
  for (int day = 0; day < 8; ++day) {
    SCOPED_TRACE(day);
    // Over New Year, and a little later each day so that two days are a full 48 hours.
    const std::string date =
        day < 4 ? fmt::format("2025-12-{}", 28 + day) : fmt::format("2026-01-0{}", day - 3);
    Play(fmt::format("clock {} 00:1{}:00\nlaunch\nhome", date, day));
    auto stock = Stock();
    const int coins = DataManager::GetGoldCount();

    Play("tap ButtonCalendar\nwait 1\ndoubletap OnButtonClaimTaped\nwait 6\nlacks panels UIDailyLogin");
    for (const std::string& item : calendar[day]) ++stock[item];
    const int unlimited = LivesModel::Instance().GetUnlimitedLeftTime();
    // About 900 seconds are granted, and the script has spent several since the claim; the range
    // accepts 890 to 900. On item days no unlimited time may be left over from the day before.
    EXPECT_NEAR(unlimited, calendar[day].empty() ? 895 : 0, 5);

    Play("tap ButtonPowerUps\nwait 1\ntap OnButtonOpenTaped\nwait 1\ndoubletap OnButtonSpinTaped\nwait 10");
    ++stock[PrizeShown()];
    Play("tap ButtonClose\nwait 1\nlacks buttons OnButtonOpenTaped\ntap ButtonClose\nwait 1");

    // The first line checks that the counters start the day at 0, though the previous day ended
    // with them filled. They are then set high enough for the quest and the tasks to be collected.
    Play(R"(expect QuestPassLevels 0
            set QuestPassLevels int 10
            set ThougthNewLevel int 10
            set CompleteCombo int 15
            set Bonus3Times int 3
            tap OnButtonFarmTaped
            wait 2
            doubletap ButtonCollectQuest
            wait 5
            tap ButtonTasks
            wait 1)");
    // Each task is tapped twice but may pay once; the coin total further down would reveal a
    // second payment.
    for (int task = 0; task < 3; ++task)
      Play(fmt::format("doubletap ButtonCollect{}\nwait 1\nkey back\nwait 1", task));

    // With the free plays spent each day, one comes back every other day.
    EXPECT_EQ(Jackpot().GetFreeCount(), day == 0 ? 3 : 1 - day % 2);
    // Spends the free plays, which the count expected above depends on: 3 on the first day, then
    // 0, 1, 0, 1 and so on.
    Play("set JackpotFreeTimes int 0\nquit");

    // Neither a later hour nor a clock set back offers anything again, though the counters fill up again.
    Play(fmt::format("clock {} 23:50:00", date));
    // The first pass stays at 23:50 of the same day, the second goes to a date before the first
    // day of the test. Each launches anew, so only what was stored can hold the rewards back.
    for (const char* move : {"+0", "2025-12-27 12:00:00"}) {
      Play(R"(set QuestPassLevels int 10
              set ThougthNewLevel int 10
              set CompleteCombo int 15
              set Bonus3Times int 3)");
      Play(fmt::format("clock {}\nlaunch\nhome", move));
      Play("open UIDailyLogin\nwait 1\nlacks buttons OnButtonClaimTaped\ntap ButtonClose\nwait 1");
      Play("open UIDailyBoosterWheel\nwait 1\nlacks buttons OnButtonSpinTaped\ntap ButtonClose\nwait 1");
      Play("tap OnButtonFarmTaped\nwait 2\nlacks buttons ButtonCollectQuest\ntap ButtonTasks\nwait 1");
      Play("lacks buttons ButtonCollect");
      EXPECT_EQ(Stock(), stock);
      // The whole day brings 60 coins: 30 for the quest and 10 for each of the three tasks.
      EXPECT_EQ(DataManager::GetGoldCount(), coins + 30 + 3 * 10);
      Play("quit");
    }
  }
  // Eight claims in a calendar of seven days: the index has wrapped and stands at 1.
  Play("expect daily_login_bonus_index 1");
}

TEST_F(DailyRewards, TheLoneTaskBadgeShowsWhileATaskIsReady) {
  StartAtLevel(15);
  // A minimal layout for the test; the second child is the tip point whose visibility is read
  // below.
  AddLayoutFile("TaskBadge.xml",
                R"(<EnterDailyTask><Node id="slot"/><Node id="tipPoint"/></EnterDailyTask>)");
  // Builds a new badge on each call, so it is the state found at creation that is tested, not a
  // later update.
  const auto showsBadge = [] {
    return Instantiate("TaskBadge", Scene::Current().Root()).Child(1).ActiveSelf();
  };
  EXPECT_FALSE(showsBadge());
  Play("set CompleteCombo int 16");
  EXPECT_TRUE(showsBadge());
  // Marks the ready task's bonus as collected, which hides the badge even though the counter is
  // still high enough.
  Play("set DailyTaskBonus1 int 1");
  EXPECT_FALSE(showsBadge());
}

}  // namespace
}  // namespace torvane
