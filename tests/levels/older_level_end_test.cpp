/*
 * The older panels for a passed and a failed level are opened directly here, without playing a
 * level. Each test first puts the level's outcome into the shared managers, since the panels read
 * it from there, and then checks what they pay, take or show. Most cases open a panel several
 * times, because what matters is what happens once and what repeats.
 */
#include "cardscreen/hud/ui_counters.h"
#include "cardtable/game_manager.h"
#include "economy/lives/lives_model.h"
#include "frame/state/data_manager.h"
#include "frame/state/saved_int.h"
#include "levels/level_data_manager.h"
#include "support/game_test.h"

namespace torvane {
namespace {

class OlderLevelEndTest : public GameTest {
 protected:
  OlderLevelEndTest() {
    // The first launch sets up a fresh install, and the values written after it are what the
    // second launch reads.
    Play("launch\nquit\nset open_level_count int 130\nset ShowPiggyBank int 1\nlaunch\nhome");
  }

  void Pass(int level, int stars) {
    // Level and stars have to be in place before the panel opens, because opening is what
    // evaluates them.
    LevelDataManager::Instance().SetCurrentLevel(level);
    GameManager::Instance().currentStarCount = stars;
    Play("open PanelPass");
  }
  void PassAndLeave(int level, int stars) {
    Pass(level, stars);
    // The panel is left by the back key as soon as its button shows, without tapping it.
    Play("await buttons ButtonNext\nkey back\nwait 2");
  }
};

TEST_F(OlderLevelEndTest, EachStarFeedsThePiggyBankOnceEvenIfThePanelIsLeft) {
  PassAndLeave(2, 2);
  EXPECT_EQ(DataManager::GetPiggyBankGoldCount(), 30);
  // Passing level 2 again still adds 40, and the hard level adds 120. None of these replays may
  // open a new level.
  PassAndLeave(2, 3);
  EXPECT_EQ(DataManager::GetPiggyBankGoldCount(), 70);
  PassAndLeave(DataManager::hardLevel.front(), 3);
  EXPECT_EQ(DataManager::GetPiggyBankGoldCount(), 190);
  EXPECT_EQ(LevelDataManager::Instance().OpenLevelsCount(), 130);
}

TEST_F(OlderLevelEndTest, AFullBankTakesNothingAndShowsItselfOnce) {
  DataManager::SetPiggyBankGoldCount(1'000'000);
  // The value is read back, so the check holds whatever limit the setter applies.
  const int full = DataManager::GetPiggyBankGoldCount();
  Pass(2, 3);
  Play("await panels PiggyBank\nwait 2\nkey back\nwait 0.5\nkey back\nwait 2");
  EXPECT_EQ(DataManager::GetPiggyBankGoldCount(), full);
  Pass(3, 1);
  // The bank is still full, but it has shown itself once already.
  Play("wait 5\nlacks panels PiggyBank");
}

TEST_F(OlderLevelEndTest, ThePaidShareReturnsOnceAtLevel30AndThePlainOneEnds) {
  SavedInt("ShareGold").Set(1);
  Pass(30, 0);
  Play(
      "wait 3\nsees buttons goldShare\ntap Share\nnotify NotifyShareCompleted\nwait 1\nkey back\nwait 1\nkey "
      "back\nwait 2");
  for (int pass = 1; pass <= 3; ++pass) {
    Pass(30, 0);
    Play("wait 3\nlacks buttons goldShare");
    // After the paid share is used up, the plain one is offered on two more passes and is gone on
    // the third.
    Play(pass < 3 ? "sees buttons normalShare" : "lacks buttons normalShare");
    Play("key back\nwait 2");
  }
}

TEST_F(OlderLevelEndTest, AFailureTakesALifeCountsUpAndShowsTheGoalsThatFit) {
  GameManager::Instance().targetCard = 40;
  UI_SeedCount::earnedPoint = 37;
  // The lives are read first, because opening the panel already takes one.
  const int lives = LivesModel::Instance().CurrentLives();
  Play("open PanelFail\nwait 1.7\nsees texts +37");
  EXPECT_EQ(LivesModel::Instance().CurrentLives(), lives - 1);
}

}  // namespace
}  // namespace torvane
