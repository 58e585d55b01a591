/*
 * Checks the rules for lives, tool stocks, gift offers and a few small counters. The lives and
 * tool tests call the models directly on an engine without the full game, and restart it with the
 * clock moved to imitate time away. The offer tests edit the installed configuration as text and
 * parse the result. The widget tests launch the game, add a small layout of their own and read
 * what it shows. What has to survive a restart goes through the settings store.
 */
#include "economy/counters/card_gold.h"
#include "economy/lives/lives_model.h"
#include "economy/offers/gift_data.h"
#include "economy/tools/booster_model.h"
#include "engine/core/files.h"
#include "engine/ui/image.h"
#include "frame/state/data_manager.h"
#include "support/game_test.h"

namespace torvane {
namespace {

// Tests the lives on their own, with an empty scene so that no widget ticks the model unless a
// test builds one.
class Lives : public EngineTest {
 protected:
  static LivesModel& Model() { return LivesModel::Instance(); }

  // The clock moves while the session is closed, so the model can only learn of the gap from what
  // it stored. A negative number turns the clock back.
  void RestartAfter(int seconds) {
    session.Quit();
    session.clock.Advance(seconds);
    session.StartEmpty();
  }
};

TEST_F(Lives, ComeBackWhileTheGameIsClosed) {
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(Model().SubtracALife());
  EXPECT_FALSE(Model().SubtracALife());
  // 65 minutes are 3900 seconds: two lives at 1800 each, with 300 left over towards the third,
  // hence 1500 to go. The second restart adds no time and must neither lose the remainder nor
  // grant it again.
  for (const int away : {65 * 60, 0}) {
    RestartAfter(away);
    EXPECT_EQ(Model().CurrentLives(), 2);
    EXPECT_EQ(Model().SecondsToNextLife(), 1500);
  }
  RestartAfter(86400);
  EXPECT_EQ(Model().CurrentLives(), 5);
  // With all lives back, the time of last use is cleared to 0.
  EXPECT_EQ(Model().GetLivesLastUsedTime(), 0);
}

TEST_F(Lives, AClockTurnedBackStopsThemUntilOneIsSpent) {
  Model().SubtracALife();
  RestartAfter(-60);
  // Half an hour of ticks would normally return the life, but with the start now in the future
  // nothing comes. Spending another one starts the count afresh: 3 lives, then 4 after the next
  // 1800 ticks.
  for (int i = 0; i < 1800; ++i) Model().TimePassOneSeconds();
  EXPECT_EQ(Model().CurrentLives(), 4);
  Model().SubtracALife();
  for (int i = 0; i < 1800; ++i) Model().TimePassOneSeconds();
  EXPECT_EQ(Model().CurrentLives(), 4);
}

TEST_F(Lives, UnlimitedTimeStacksAndTheMaximumStopsAtEight) {
  Model().AddUnlimitedLivesTime(600);
  Model().AddUnlimitedLivesTime(7200);
  EXPECT_EQ(Model().GetUnlimitedLeftTime(), 7800);
  // No life is taken while the unlimited time runs, so the call reports false even though lives
  // are left.
  EXPECT_FALSE(Model().SubtracALife());
  RestartAfter(9000);
  // The 7800 seconds have run out 1200 seconds ago. New time counts from now, not from the old
  // end, which would leave it already expired.
  Model().AddUnlimitedLivesTime(60);
  EXPECT_EQ(Model().GetUnlimitedLeftTime(), 60);
  // Five raises from five lives would make ten; the maximum holds at eight.
  for (int i = 0; i < 5; ++i) Model().AddMaxLives();
  EXPECT_EQ(Model().CurrentLives(), 8);
}

TEST_F(Lives, TwoCountersCountEachSecondOnce) {
  Model().SubtracALife();
  Build("<Node><LivesCounter/><LivesCounter/></Node>");
  session.Wait(10.5f);
  // In 10.5 seconds eleven ticks are counted, one at the start and one for each full second. Two
  // counters ticking separately would take off twice that.
  EXPECT_EQ(Model().SecondsToNextLife(), 1800 - 11);
}

using ToolStock = EngineTest;

TEST_F(ToolStock, GrantsReachTheRightStock) {
  // These three types are stored differently: 1 under a Tool key, 7 as the undo count and 9 under
  // a booster count. The missing Tool7 and Tool9 below show that nothing is written twice.
  for (const int type : {1, 7, 9})
    BoosterModel::Instance().ChangeCount(static_cast<BoosterType>(type), 2, true);
  Play("expect Tool1 2\nexpect UnDo 2\nexpect booster_new_add_Hammer 1\nexpect booster_count_9 2");
  EXPECT_FALSE(session.Store().HasKey("Tool7"));
  EXPECT_FALSE(session.Store().HasKey("Tool9"));
}

class Offers : public EngineTest {
 protected:
  /// The installed configuration with the first element of that name replaced.
  static GiftData With(const std::string& name, const std::string& replacement) {
    std::string xml = ReadFile(AssetPath("data/GiftData.xml"));
    // The name must occur in the file as a plain tag without attributes. Everything from the
    // opening tag to the end of the closing one is replaced, so an empty replacement removes the
    // element.
    const size_t start = xml.find("<" + name + ">");
    xml.replace(start, xml.find('>', xml.find("</" + name + ">")) + 1 - start, replacement);
    GiftData data;
    data.Parse(xml);
    return data;
  }
};

TEST_F(Offers, TriggersAreReadLastFirst) {
  // Percent signs separate the triggers and a bar joins conditions that belong to one. The result
  // is in reverse order: the launch count first, then "Off", which reads as level 501, then the
  // pair of level 30 and pass count 1203. The blank after the bar is ignored.
  const auto pack =
      With("Trigger", "<Trigger>UnlockLevel-30| PassCount-1203%Off%LuncherCount-5</Trigger>").starterPack;
  using enum TriggerType;
  EXPECT_EQ(pack.triggerTypes,
            (decltype(pack.triggerTypes){{LuncherCount}, {UnlockLevel}, {UnlockLevel, PassCount}}));
  EXPECT_EQ(pack.triggerValues, (decltype(pack.triggerValues){{5}, {501}, {30, 1203}}));
  EXPECT_EQ(DataManager::FixedData().Pack(GiftType::JokerPack).giftType, GiftType::JokerPack);
}

TEST_F(Offers, AMalformedConfigurationNamesItsFault) {
  // One fault of each kind: a missing element, a text that is no time, a bonus and a trigger
  // without their second part, and a count of zero.
  const std::pair<const char*, const char*> faults[] = {
      {"PiggyBank", ""},
      {"Time", "<Time>soon</Time>"},
      {"Bonus", "<Bonus>5</Bonus>"},
      {"Trigger", "<Trigger>UnlockLevel</Trigger>"},
      {"CanBonusCount", "<CanBonusCount>0</CanBonusCount>"},
  };
  for (const auto& [name, replacement] : faults) {
    try {
      With(name, replacement);
      // Reached only when the faulty text was accepted.
      ADD_FAILURE() << name;
    } catch (const Error& error) {
      EXPECT_TRUE(std::string(error.what()).starts_with("data/GiftData.xml:")) << error.what();
      EXPECT_NE(std::string(error.what()).find(name), std::string::npos) << error.what();
    }
  }
}

TEST_F(GameTest, TheOlderLivesWidgetsCountDownADayAndOpenTheShop) {
  // The stored moment is day 9 at 01:00:30 and the time lasts a day, so 30 seconds are left when
  // the clock starts. After the first waits the label reads twenty-odd seconds, and 31 more bring
  // it past zero, which hides the widget.
  Play(
      "clock 2024-01-10 01:00:00\nset UnLimitLife_Day int 9\nset UnLimitLife_Hour int 1\n"
      "set UnLimitLife_Second int 30\nlaunch\nwait 1");
  AddLayoutFile("OldLives.xml", R"(<Canvas layer="Fade" screen="true">
      <ShowUnlimitedTime><Label id="time" size="200 50"/></ShowUnlimitedTime>
      <Button name="OldAdd" component="Strength" size="99" onTap="ButtonAdd"/></Canvas>)");
  const Node& widgets = Instantiate("OldLives", Root());
  Play("wait 1\nsees texts 00:00:2\nwait 31\ntap OldAdd\nsees panels LivesShop");
  EXPECT_FALSE(widgets.Child(0).ActiveSelf());
}

TEST_F(GameTest, AGoldCardCounterFollowsTheCount) {
  Play("launch");
  AddLayoutFile("Cards.xml", R"(<Canvas screen="true"><GoldCardCounter/></Canvas>)");
  Instantiate("Cards", Root());
  // The count changes after the counter was built, so the label has to follow the change and not
  // only read the count at its start.
  CardGold::SetCount(4711);
  Play("sees texts 4711");
}

TEST_F(GameTest, ASaleBadgeSpellsItsTimeInDigitPictures) {
  Play("launch\nset open_level_count int 30");
  AddLayoutFile("Digits.xml", R"(<SaleOff timer1Sprite="digit_gold_" timer2Sprite="digit_blue_">
      <Repeat count="6"><Image id="timerImage1 effect"/></Repeat>
      <Repeat count="6"><Image id="timerImage2"/></Repeat></SaleOff>)");
  const Node& badge = Instantiate("Digits", Root());
  Play("wait 0.5");
  // The first six children belong to the first row of digits and the next six to the second. Child
  // 1 is thus the second digit in gold and child 10 the fifth in blue.
  EXPECT_EQ(badge.Child(1).Need<Image>().GetSprite(), Sprite::Named("digit_gold_1"));
  EXPECT_EQ(badge.Child(10).Need<Image>().GetSprite(), Sprite::Named("digit_blue_5"));
}

}  // namespace
}  // namespace torvane
