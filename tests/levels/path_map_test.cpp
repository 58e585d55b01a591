/*
 * Drives the level map through scripted launches and checks its slices, its two target buttons,
 * the panels that follow a return from a level, and the rewards paid around it. The fixture starts
 * the game at a chosen level, then sets a static flag on UIMap and opens the map again, since the
 * opening is what acts on the flag. Results are read from the map's own fields, from the script's
 * printed panels and from the saved counts.
 */
#include <numeric>

#include "economy/rewards/coin_fountain.h"
#include "economy/rewards/panel_bonus_get.h"
#include "engine/scene/view.h"
#include "engine/ui/input.h"
#include "engine/ui/scroll_view.h"
#include "frame/state/data_manager.h"
#include "levels/legacy/level_button.h"
#include "levels/legacy/map_slice.h"
#include "levels/legacy/ui_map.h"
#include "levels/level_data_manager.h"
#include "support/game_test.h"

namespace torvane {
namespace {

class PathMapTest : public GameTest {
 protected:
  /// With no box, piggy bank or calendar left to pop up.
  void LaunchAt(int level) {
    // The keys are set between a quit and the next launch, so that launch starts from them.
    Play(fmt::format("launch\nquit\nset open_level_count int {}\nset ShowPiggyBank int 1", level));
    // A login bonus time close to now keeps the calendar shut; the retry test sets the same key to
    // 0 to bring PanelDaily up.
    Play("set daily_login_bonus_time moment -60\nlaunch\nopen UIMap\nwait 0.5");
  }

  // The flag must be raised before the map opens. It comes by reference, so one helper serves both
  // isNext and isRetry.
  void ReturnTo(int level, AppLocal<bool>& flag) {
    LevelDataManager::Instance().SetCurrentLevel(level);
    flag = true;
    Play("open UIMap");
  }

  static Node& Map() { return UIMap::Instance().GetNode(); }
};

TEST(CoinSharesTest, AddUpToAnyAmount) {
  // The number of coins does not simply grow with the amount: 19 splits into 19 coins, but 25 into
  // 13 and 30 into 10. That is why the count and the sum are both checked.
  const std::pair<int, size_t> cases[] = {{0, 0}, {1, 1}, {9, 9}, {19, 19}, {25, 13}, {30, 10}, {109, 11}};
  for (const auto& [amount, coins] : cases) {
    const std::vector<int> shares = CoinShares(amount);
    EXPECT_EQ(shares.size(), coins) << amount;
    EXPECT_EQ(std::accumulate(shares.begin(), shares.end(), 0), amount);
  }
}

TEST_F(PathMapTest, SlicesCoverATallScreenAndShowEveryLevelInOrder) {
  LaunchAt(1);
  // Up to the tallest screen that the first slice allows for.
  for (const int height : {1680, 1800, 2039}) {
    Play(fmt::format("resize 720 {}\nwait 0.1", height));
    ScrollView& view = *Map().GetBelow<ScrollView>();
    const Rect screen = View::Current().WorldBounds();
    // Heights are taken in the content's own space, so the scroll offset drops out and a level
    // seen at several offsets gives the same value.
    std::map<int, float> heights;
    for (float offset = view.Range(); offset > 38000; offset -= 40) {
      view.SetOffset(offset);
      float covered = 0;
      for (const MapSlice* slice : Map().GetAllBelow<MapSlice>()) {
        const Rect bounds = slice->GetNode().WorldBounds();
        // Adds the part of the slice that lies on the screen, and 0 for a slice wholly outside. On
        // a screen from 0 to 1680, a slice from 1500 to 2500 adds 180. A gap makes the sum too
        // small, an overlap too large.
        covered +=
            std::max(0.0f, std::min(bounds.max.y, screen.max.y) - std::max(bounds.min.y, screen.min.y));
        for (const auto& button : slice->levelButton) {
          if (button->IsActive())
            heights[button->levelIndex] = view.Content().ToLocal(button->GetNode().WorldPosition()).y;
        }
      }
      ASSERT_NEAR(covered, screen.max.y - screen.min.y, 0.01f) << height << " " << offset;
    }
    EXPECT_FLOAT_EQ(view.Content().AnchoredPosition().y, 40670.16f);
    // The size must be settled first, because reading a missing level with [] below would insert a
    // height of 0.
    ASSERT_EQ(std::ssize(heights), kLevelCount);
    // Neighbouring levels must lie 95 to 155 apart and always upwards, which also proves their
    // order.
    for (int level = 2; level <= kLevelCount; ++level)
      ASSERT_NEAR(heights[level] - heights[level - 1], 125, 30) << level;
  }
}

TEST_F(PathMapTest, FindsAnyLevelAndTheOneBefore) {
  LaunchAt(2);
  // Starts at 2, as level 1 has none before it. A count beyond the last level, such as 9000, must
  // target the last level and the one below it.
  for (const int level : {2, 17, 29, 48, 49, 250, 481, 500, 501, 9000}) {
    LevelDataManager::Instance().SetOpenLevelsCount(level);
    Play("open UIMap");
    const UIMap& map = UIMap::Instance();
    EXPECT_EQ(map.targetLevelButton1->levelIndex, std::min(level, kLevelCount));
    EXPECT_EQ(map.targetLevelButton2->levelIndex, std::min(level, kLevelCount) - 1);
    EXPECT_TRUE(View::Current().WorldBounds().Contains(map.targetLevelButton1->GetNode().WorldPosition()))
        << level;
  }
}

TEST_F(PathMapTest, TheAdvanceHoldsInputAndThenOpensOnePanel) {
  // The order of the rows matters: the first advance to level 3 brings the rating panel, and the
  // second, in the same launch, brings the play panel. Level 10 does likewise with UISuccessful.
  const std::pair<int, const char*> cases[] = {
      {3, "UIRateUS"}, {3, "UIPlayGoal"}, {10, "UISuccessful"}, {10, "UIPlayGoal"}};
  LaunchAt(2);
  for (const auto& [level, panel] : cases) {
    LevelDataManager::Instance().SetOpenLevelsCount(level);
    UIMap::isUnlockLevel = true;
    ReturnTo(level, UIMap::isNext);
    // Read before any wait, while the advance is still running; the 1.8 seconds below let it end
    // and give the input back.
    EXPECT_FALSE(Input::Current().InterfaceEnabled());
    EXPECT_EQ(Play("wait 1.8\nprint panels"), fmt::format("[\"{}\"]", panel));
    EXPECT_TRUE(Input::Current().InterfaceEnabled());
    EXPECT_FALSE(*UIMap::isNext || *UIMap::isUnlockLevel);
  }
}

TEST_F(PathMapTest, ARetryTargetsTheCurrentLevelUnlessSomethingElseIsDue) {
  LaunchAt(8);
  // The unlock flag is set as well, yet a retry must leave the count of open levels at 8.
  UIMap::isUnlockLevel = true;
  ReturnTo(4, UIMap::isRetry);
  Play("wait 2\nsees texts \"Level 4\"\nexpect open_level_count 8");

  Play("set LevelTaskCount int 999");
  ReturnTo(4, UIMap::isRetry);
  EXPECT_EQ(Play("print panels"), "[]");
  EXPECT_FALSE(*UIMap::isRetry);

  // A task that the list lacks holds nothing up.
  Play("set LevelTaskIndex int 999\nset daily_login_bonus_time string 0");
  ReturnTo(4, UIMap::isRetry);
  EXPECT_EQ(Play("print panels"), "[\"PanelDaily\"]");
}

TEST_F(PathMapTest, ScrollingBeforeTheSetUpDoesNothing) {
  Play("launch");
  Node& map = Instantiate("UIMap", Root());
  // No wait comes between creating the map and scrolling it, so the scroll meets buttons that have
  // no level yet. Real levels start at 1, so 0 means untouched.
  map.GetBelow<ScrollView>()->SetOffset(50000);
  EXPECT_EQ(map.GetBelow<LevelButton>()->levelIndex, 0);
}

TEST_F(PathMapTest, EachStarFliesOnce) {
  LaunchAt(5);
  DataManager::SetStageStars(4, 3);
  // One of the three stars of level 4 counts as collected already, which leaves two to fly.
  DataManager::SetStarCollectState(4, 1, true);
  EXPECT_TRUE(UIMap::Instance().CollectStar());
  LevelButton& button = *UIMap::Instance().targetLevelButton2;
  // The second round repeats the routine with nothing left to collect, so the count must stay at
  // 2.
  for (int drop = 0; drop < 2; ++drop) {
    button.StartRoutine(button.CollectStar({0, 15, 0}));
    Play("wait 3.5\nexpect StarBonusStarCount 2");
  }
  EXPECT_FALSE(UIMap::Instance().CollectStar());
}

TEST_F(PathMapTest, ABoxIgnoresWhatTheRewardDialogLastHeld) {
  LaunchAt(13);
  // The bonus is static and outlives its dialog. If the box added to it, the 5000 coins and the 9
  // tools would show up in the counts below.
  PanelBonusGet::normalBonus = BonusVector{5000, 0, 9};
  Play("tap ButtonBox\nwait 0.6\ntap ButtonClaim\nawait panels BonusGet\nexpect Gold 30\nexpect UnDo 3");
  EXPECT_EQ(DataManager::GetToolCount(BoosterType::Joker), 0);
}

TEST_F(PathMapTest, TheStarBonusGrantsTwoToolsOnce) {
  // Sums the undo and all tools, so the check holds whichever two the bonus grants.
  const auto stock = [] {
    int sum = DataManager::GetUnDoCount();
    for (int tool = 0; tool < kToolCount; ++tool) sum += DataManager::GetToolCount(tool);
    return sum;
  };
  Play("launch");
  for (int opening = 0; opening < 8; ++opening) {
    const int before = stock();
    // The double tap would pay twice if each tap on the collect button granted the bonus.
    Play("open StarBonus\nwait 1\ntap ButtonBox\nwait 4.7\ndoubletap ButtonCollect\nwait 5");
    EXPECT_EQ(stock(), before + 2);
  }
}

}  // namespace
}  // namespace torvane
