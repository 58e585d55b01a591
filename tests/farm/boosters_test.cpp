/*
 * Plays the farm by script and by direct calls, then checks boosters, the rain's doubling, hired
 * managers and flowers through their models, the panels on screen and what was saved. The models
 * are reached through shared instances, so each step in a test builds on what the steps before it
 * left. Settings are mostly written between a quit and a launch, and a clock moved while the app
 * is closed stands for time away.
 */
#include "engine/animation/skeleton.h"
#include "engine/app.h"
#include "engine/core/files.h"
#include "engine/ui/scroll_view.h"
#include "farm/boosters/booster_widgets.h"
#include "farm/boosters/ware_house_boosters.h"
#include "farm/controls/seed_counters.h"
#include "farm/flowers/flower_shelf.h"
#include "farm/flowers/flower_slot.h"
#include "farm/idle_farm_model.h"
#include "farm/managers/store_manager_model.h"
#include "farm/rain/video_double_model_farm.h"
#include "frame/panels/ui_manager.h"
#include "frame/shortcuts.h"
#include "support/game_test.h"

namespace torvane {
namespace {

using enum BOOSTER_TYPE;
using enum BOOSTER_TIME;

// In seconds, like the left times and the scripts' clock steps: +32400 is nine of these.
constexpr int kHour = 3600;

class BoostersTest : public GameTest {
 protected:
  // Call it with the app closed, since it launches. The first launch and quit come before the
  // level is set, and the second launch starts from the saved settings. It ends with the farm open
  // and the app running, so a test must quit before calling it again.
  void VisitFarm(int level) {
    Play(fmt::format("launch\nquit\nset open_level_count int {}", level));
    Play(R"(set chicken_has_open int 1
            set guide_first_open int 1
            set guide_use_sickle int 1
            set guide_use_shovel int 1
            launch
            home
            wait 2
            tap OnButtonFlowersTaped
            wait 2)");
  }
};

TEST_F(BoostersTest, KindsAddUpRainDoublesAndRunsOutliveTheApp) {
  Play("launch");
  const auto use = [](auto type, auto time) { BoosterDataManager::Instance().AddBoosterTime(type, time); };
  const auto left = [](auto type) { return BoosterDataManager::Instance().GetBoosterLeftTime(type); };
  // None is held yet, so taking one away is refused.
  EXPECT_FALSE(BoosterDataManager::Instance().ChangeBooster(BOOSTER_2X, -1, BOOSTER_TIME_1H));
  use(BOOSTER_2X, BOOSTER_TIME_12H);
  use(BOOSTER_4X, BOOSTER_TIME_1H);
  Play("wait 1.1");
  // Kinds add up, 2 + 4 = 6, and rain then doubles the sum to 12.
  EXPECT_EQ(*WareHouseBoosters::totalTimes, 6);
  VideoDoubleModelFarm::Instance().AddDoubleTime();
  Play("wait 1.1");
  EXPECT_EQ(WareHouseBoosters::TotalTimesText(), "x12");

  Play("quit\nclock +32400\nlaunch");
  // No wait comes before this read, unlike those above, so launching alone must bring the total up
  // to date. After nine hours the 4X and the rain have run out, and only the 2X counts.
  EXPECT_EQ(*WareHouseBoosters::totalTimes, 2) << "the offline seeds need it at once";
  EXPECT_EQ(VideoDoubleModelFarm::Instance().GetDoubleLeftTime(), -1);
  use(BOOSTER_2X, BOOSTER_TIME_1H);
  use(BOOSTER_4X, BOOSTER_TIME_1H);
  // 12 hours less 9 away, plus 1 added to the running booster. The 4X had ended, so its hour
  // starts afresh.
  EXPECT_NEAR(left(BOOSTER_2X), 4 * kHour, 10);
  EXPECT_NEAR(left(BOOSTER_4X), kHour, 1);

  for (int video = 0; video < 9; ++video) VideoDoubleModelFarm::Instance().AddDoubleTime();
  Play("quit\nclock +3600\nlaunch");
  // 32 hours were left on quitting, and one passed while the app was closed.
  EXPECT_NEAR(VideoDoubleModelFarm::Instance().GetDoubleLeftTime(), 31 * kHour, 5);
}

TEST_F(BoostersTest, RainComesAtLevel15AndTheShopAt16) {
  VisitFarm(14);
  Play("lacks buttons ButtonRain\nquit");
  VisitFarm(15);
  Play("sees buttons ButtonRain\nlacks buttons ButtonBoosters");
}

TEST_F(BoostersTest, ShopChargesPaysSeedsAndStillMultipliesAfterALevel) {
  VisitFarm(16);
  // The first purchase costs more than 600, so it opens the gold shop and changes neither gold nor
  // boosters. The other three cost 570 together.
  Play(R"(set Gold int 600
          tap ButtonBoosters
          wait 1
          tap ButtonBuy2
          await panels GoldShop
          expect Gold 600
          lacks settings booser_count
          dismiss UIBooster
          wait 1
          tap ButtonBuy6
          dismiss UIBooster
          wait 1
          tap ButtonBuy0
          dismiss UIBooster
          wait 1
          tap ButtonBuy0
          expect Gold 30
          expect booser_count_BOOSTER_2X_BOOSTER_TIME_1H 2
          dismiss
          set cash_count string 0)");

  UIManager::Instance().CleanUp();
  Play("wait 1");
  // Set before the panel opens and its booster is used: the payment is 864,000 times this, 4.32M,
  // on a cash count set to 0 above.
  IdleCash::idleCash = BigNum(5);
  OpenPanel(UIPanelType::UIBooster);
  Play(
      "wait 1\ntap ButtonUse101\nexpect cash_count 4.32M\nwait 1\nlacks buttons ButtonUse101\ntap "
      "ButtonUse2");
  EXPECT_EQ(*WareHouseBoosters::totalTimes, 2);
}

TEST(ActiveBoosterItem, ShowsTheTwoLargestUnits) {
  EXPECT_EQ(ActiveBoosterItem::TimeText(90), "1m 30s ");
  // 3 days, 0 hours, 4 minutes and 5 seconds: the empty hours are skipped, and the seconds are
  // dropped as a third unit.
  EXPECT_EQ(ActiveBoosterItem::TimeText(72 * kHour + 245), "3d 4m ");
  EXPECT_EQ(ActiveBoosterItem::TimeText(2 * kHour), "2h ");
}

using ManagersTest = EngineTest;

TEST_F(ManagersTest, OnlyASoundFileHasAnEffect) {
  const std::string path = App::Current().GetServices().dataDir + "/store_manager_list_inuse_0_0_0";
  // A sound line has twelve fields, and 550 gives 5.5. A zero, a nan, an extra field or a cut
  // second line leaves the neutral effect, 1, even where the first line is good.
  const std::pair<std::string, float> cases[] = {
      {"0 1 0 1 0 550 2K 3 180 10 900 0\n", 5.5f},     {"0 1 0 1 0 550 2K 3 180 0 900 0\n", 1},
      {"0 1 0 1 0 0 2K 3 180 10 900 0\n", 1},          {"0 1 0 1 0 550 2K 3 180 nan 900 0\n", 1},
      {"0 1 0 1 0 550 2K 3 180 10 900 0 7\n", 1},      {"0 1 0 1 0 550 2K 3 180 10 900 0\n1 1 0", 1},
      {"0 1 0 1 0 550 2K 3 180 10 900 0\n1 1 0\n", 1},
  };
  auto& managers = StoreManagerModel::Instance();
  // The instance is shared by all cases, so a refused file must also clear the 5.5 loaded by the
  // first.
  for (const auto& [text, effect] : cases) {
    WriteFile(path, text);
    managers.RefreshList();
    EXPECT_EQ(managers.GetWalkingBoostEffect(3), effect) << text;
    EXPECT_EQ(managers.GetWalkingBoostEffect(2), 1);
    EXPECT_EQ(managers.GetCostBoostEffect(3), 1);
    // Refusing a file must not rewrite it.
    EXPECT_EQ(ReadFile(path), text);
  }
}

TEST_F(ManagersTest, HiringAssigningAndSellingAreSaved) {
  auto& managers = StoreManagerModel::Instance();
  BoostManager first = managers.NewStoreManager(3, "2K");
  const BoostManager second = managers.NewStoreManager(3, "5K");
  EXPECT_EQ(first.assignedPos, 3);
  managers.StoreMangagerAssign(second, 3);
  // Reading the list again shows that the change reached the file and not just memory.
  managers.RefreshList();
  EXPECT_EQ(managers.GetStoreManager(3)->id, second.id);
  // The second manager took position 3 and freed the first. This copy predates that, so it is
  // brought in line before comparing.
  first.assignedPos = BoostManager::kUnassigned;
  EXPECT_EQ(managers.GetUnuseStoreManagers(first.type), std::vector{first});

  managers.StoreMangagerUnassign(second);
  managers.StoreMannagerSell(first);
  managers.RefreshList();
  EXPECT_EQ(managers.GetStoreManager(3), nullptr);
  ASSERT_EQ(managers.GetUnuseStoreManagerCount(), 1);
  EXPECT_EQ(*managers.GetUnuseStoreManager(0), second);
}

using FlowersTest = GameTest;

TEST_F(FlowersTest, AnOlderSaveReachesItsShelves) {
  Play("launch\nquit\nset open_level_count int 5\nlaunch\nhome\nlacks buttons ButtonFlowerShelf\nquit");
  Play("set FlowerCount int 20\nset FlowerType5 int 11\nset FlowerAniType5 int 9\nlaunch\nhome");
  // The second visit checks that reopening the panel neither adds nor loses shelves or figures.
  for (int visit = 0; visit < 2; ++visit) {
    Play("tap ButtonFlowerShelf\nwait 1");
    Node& panel = Root().GetBelow<PanelFlower>()->GetNode();
    const auto shelves = panel.GetAllBelow<UIFlowerSlot>();
    ASSERT_EQ(shelves.size(), 6u);
    EXPECT_TRUE(shelves[5]->topWood->ActiveSelf());
    EXPECT_EQ(panel.GetBelow<ScrollView>()->Content().Size().y, 2300);
    const auto figures = panel.GetAllBelow<Skeleton>();
    ASSERT_EQ(figures.size(), 20u);
    EXPECT_EQ(figures[5]->Current(), "7_happy");
    Play("dismiss\nwait 1");
  }
}

TEST_F(FlowersTest, AFieldGrowsThroughEveryStage) {
  Play("launch");
  auto& field = Instantiate<FlowerSlot>("FlowerField", Root());
  field.Init();
  field.AddFlower();
  Play("expect FlowerType1 1");
  Skeleton& figure = *field.GetNode().GetAllBelow<Skeleton>().at(1);
  // Both ends count, so seven stages are tried, each given time to reach its loop.
  for (int stage = 0; stage <= 6; ++stage) {
    field.SetFlowerAni(figure, stage, 1);
    Play("wait 1.1");
    EXPECT_EQ(figure.Current(), FlowerLoop(stage));
  }
}

}  // namespace
}  // namespace torvane
