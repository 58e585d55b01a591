/*
 * Most of these cases start the home screen from chosen saved values: they quit, write keys,
 * launch and go home, because much of the screen is built from the store at start-up. They then
 * tap, wait and read texts, panels, nodes or the store. Covered are the task list and its widget,
 * the layout of the side icons, the guide hands, the star chest and the rewards with the stocks
 * they fill. Waits are tuned to animations, so a changed duration can break a case whose logic
 * still holds.
 */
#include "economy/lives/lives_model.h"
#include "economy/rewards/game_items.h"
#include "economy/rewards/panel_bonus_get.h"
#include "engine/animation/skeleton.h"
#include "engine/app.h"
#include "engine/audio/sound_output.h"
#include "engine/core/files.h"
#include "engine/scene/view.h"
#include "engine/ui/image.h"
#include "engine/ui/input.h"
#include "frame/panels/panel_manager.h"
#include "frame/scene_mngr.h"
#include "frame/shortcuts.h"
#include "frame/state/data_manager.h"
#include "levels/chests/chest_claim.h"
#include "levels/chests/star_chest_model.h"
#include "levels/home/menu.h"
#include "levels/task/level_task.h"
#include "levels/task/task_list.h"
#include "support/game_test.h"

namespace torvane {

namespace {

// The time is written with spaces and a plus sign, so each list built from this also checks that
// such a number is still read.
std::string TaskXml(int number, std::string_view type, std::string_view bonus, int count = 3) {
  return fmt::format(
      "<Task{0}><TaskType>{1}</TaskType><Time> +60 "
      "</Time><Count>{3}</Count><BonusValue>1</BonusValue><BonusType>{2}</BonusType></Task{0}>",
      number, type, bonus, count);
}

TEST(TaskList, PassesOverFaultyTasksAndEndsAtAGap) {
  // Tasks 2 and 5 are the usable ones. Task 1 fails on its type, 3 on its bonus and 4 on its count
  // of 0. Number 6 is absent, which ends the list, so 7 is never reached although it is well
  // formed.
  const TaskList list("t", "<TaskData>" + TaskXml(1, "11", "Gold") + TaskXml(2, "9", "Rocket") +
                               TaskXml(3, "CardA", "10") + TaskXml(4, "CardA", "Gold", 0) +
                               TaskXml(5, "CardK", "9") + TaskXml(7, "CardK", "Gold") + "</TaskData>");
  // Next gives the first usable task after the index and starts over at the end, so 5 leads back
  // to 2. An index outside the list, such as -4 or 99, leads to the first usable one as well.
  for (const auto& [from, to] : {std::pair{0, 2}, {2, 5}, {5, 2}, {-4, 2}, {99, 2}})
    EXPECT_EQ(list.Next(from), to) << from;
  // Types and bonuses may be written as numbers: 9 is WinCount as a type and Undo as a bonus.
  EXPECT_EQ(list.Find(2)->type, TaskType::WinCount);
  EXPECT_EQ(list.Find(5)->bonusType, LevelBonusType::Undo);
  EXPECT_EQ(list.Find(7), nullptr);
  // Without a single usable task the answer is 0, which is no valid index because tasks count from
  // 1.
  for (const char* unusable : {"", "<TaskData>", "<TaskData/>", "<Other/>"})
    EXPECT_EQ(TaskList("t", unusable).Next(0), 0) << unusable;
}

class HomeTest : public GameTest {
 protected:
  HomeTest() { Play("launch\nhome"); }
};

TEST_F(HomeTest, AFullHomeScreensSideIconsKeepClearOfEachOtherTheChestsAndTheBarn) {
  Play("quit\nset open_level_count int 60\nset chicken_has_open int 1\nlaunch");
  // The barn's roof, in the valley at the foot of the screen, is 555 units above it.
  constexpr float kBarnRoof = 555 / kUnitsPerWorld;
  for (const int height : {1280, 1600}) {
    Play(fmt::format("resize 720 {}\nhome\nwait 1", height));
    // The chests come first, and each icon joins the list once checked, so icons of both columns
    // are compared with the chests and with each other.
    std::vector<Rect> taken = {Root().FindBelow("StarChest")->WorldBounds(),
                               Root().FindBelow("LevelChest")->WorldBounds()};
    int icons = 0;
    for (const char* column : {"LeftItems", "RightItems"}) {
      for (const Node* icon : Root().FindBelow(column)->Children()) {
        const Rect bounds = icon->WorldBounds();
        // Hidden icons and nodes that draw nothing take up no room.
        if (!icon->ActiveSelf() || bounds.Empty()) continue;
        for (const Rect& other : taken) EXPECT_TRUE(bounds.Intersection(other).Empty()) << height;
        // The barn matters just to icons right of the middle. Its roof is measured from the foot
        // of the screen, which lies half a view height below the centre.
        if (bounds.Centre().x > 0) {
          EXPECT_GT(bounds.min.y, kBarnRoof - View::Current().HalfHeight()) << height;
        }
        // Icons may not be kept apart by shrinking them to nothing.
        EXPECT_GT(bounds.Size().y, 100 / kUnitsPerWorld) << height;
        taken.push_back(bounds);
        ++icons;
      }
    }
    // Without a least number, an empty column would pass all the checks above.
    EXPECT_GE(icons, 8);
  }
}

/// The guide hands on the screen; the shared one rests far below it, and the other tabs lie beside it.
int HandsInView() {
  int hands = 0;
  const Rect screen = View::Current().WorldBounds();
  for (const Skeleton* skeleton : Scene::Current().Root().GetAllBelow<Skeleton>()) {
    // Only the skeleton's origin is tested, so a hand counts by where it is placed, not by how
    // much of it is visible.
    const bool inView = screen.Contains(Vec2(skeleton->GetNode().WorldPosition()));
    if (skeleton->IsActive() && skeleton->Current() == "tap" && inView) ++hands;
  }
  return hands;
}

TEST_F(HomeTest, OneGuideHandPointsAtATime) {
  Play(
      "quit\nset open_level_count int 30\nset chicken_has_open int 1\nset star_chest_star_count int 20\n"
      "launch\nhome\nwait 2");
  // The full star chest, and the farm tab that was never opened.
  EXPECT_EQ(HandsInView(), 1);
  // The farm guide's first step points at the first land, and the booster shop's hand waits for it.
  Play("tap OnButtonFlowersTaped\nwait 2\nsees texts \"Welcome to Idle farm\"");
  EXPECT_EQ(HandsInView(), 1);
  Play("tap ButtonOpen\nwait 2");
  EXPECT_EQ(HandsInView(), 1);
}

TEST_F(HomeTest, TheStarChestsPreviewShowsWhatItCanPay) {
  using enum GameItem;
  // The index starts at 0, so 0 is the first chest and 12 the thirteenth. Each call launches anew,
  // so that the chest is set up from the saved index.
  const auto preview = [this](int chest) {
    Play(fmt::format("quit\nset star_chest_index int {}\nlaunch\nhome\ntap StarChestInfo\nwait 1", chest));
    std::vector<GameItem> shown;
    for (const GameItems* item : Root().FindBelow("UIStarChestInfo")->GetAllBelow<GameItems>()) {
      if (item->IsActive()) shown.push_back(item->Item());
    }
    return shown;
  };
  // The first chest pays coins twice and an undo; from the eleventh on, the prize is drawn.
  EXPECT_EQ(preview(0), (std::vector{Gems, Boost8}));
  EXPECT_EQ(preview(12), (std::vector{Gems, Boost3, Boost4, Boost5, Boost6, JackpotDrop}));
}

TEST_F(HomeTest, EveryShippedTaskCanBeCounted) {
  const TaskList list("TaskData", ReadFile(AssetPath("data/TaskData.xml")));
  int index = 1;
  // The loop stops one past the last task, so index - 1 is the last one, and Next must lead from
  // there back to task 1. SeedCount is the one type that shipped tasks must not use.
  for (; list.Find(index); ++index) EXPECT_NE(list.Find(index)->type, TaskType::SeedCount);
  // A file that failed to load would end the loop at once and pass without this.
  EXPECT_GT(index, 20);
  EXPECT_EQ(list.Next(index - 1), 1);
}

TEST_F(HomeTest, AnUnusableTaskListHidesTheWidget) {
  // The file named here holds no usable tasks. The widget has to switch itself off and must not
  // move the saved index on.
  AddLayoutFile("Broken.xml", R"(<Include layout="Task" taskFile="data/GiftData.xml"/>)");
  EXPECT_FALSE(Instantiate("Broken", *SceneMngr::Instance().objLevel).ActiveSelf());
  Play("wait 2\nexpect LevelTaskIndex 1");
}

TEST_F(HomeTest, ATaskWidgetThatSlidesComesBackToItsPlace) {
  // It rests at y 70 and not at 0, so a return to the origin would not pass for a return to its
  // place.
  AddLayoutFile("Sliding.xml", R"(<Include layout="Task" isScaleAnimation="false" at="0 70"/>)");
  Node& widget = Instantiate("Sliding", *SceneMngr::Instance().objLevel);
  widget.Need<LevelTask>().ButtonReset(1);
  // This catches the widget on its way, well above its place. By the end it is back and shows the
  // second task.
  Play("wait 0.2");
  EXPECT_GT(widget.LocalPosition().y, 200);
  Play("wait 1.2\nexpect LevelTaskIndex 2");
  EXPECT_FLOAT_EQ(widget.LocalPosition().y, 70);
}

TEST_F(HomeTest, ASpriteMatchedToTheCameraSpansItsLongerSide) {
  AddLayoutFile("Backdrop.xml", R"(<SpriteRenderer sprite="logo" at="3 4"/>)");
  Node& backdrop = Instantiate("Backdrop", Root());
  Menu::MatchingAnimatorToCamera(backdrop);
  // The bounds are taken through the world transform, so they include the scale that the call has
  // set.
  const Vec2 size = backdrop.WorldTransform().Bounds(backdrop.Need<SpriteRenderer>().Area()).Size();
  EXPECT_NEAR(size.y, View::Current().WorldBounds().Size().y, 0.01);
  // The sprite started at x 3, so the call also has to centre it.
  EXPECT_EQ(backdrop.WorldPosition().x, 0);
}

TEST_F(HomeTest, EveryBundlePaysCoinsAndSomethingElse) {
  using enum PanelBonusGet::BonusType;
  for (const auto kind :
       {FirstGift, SaleGift, JokerGift, ProgressGift, ToolGift, LifeGift, SeasonGift1, SeasonGift2}) {
    // Clearing the coins each time ties the amount to this bundle and not to the ones before.
    Play("set Gold int 0");
    PanelBonusGet::Open(kind);
    EXPECT_GT(DataManager::GetGoldCount(), 0) << static_cast<int>(kind);
    // A reward of coins alone would close by itself.
    Play("wait 3\nsees panels BonusGet\ndismiss");
  }
}

TEST_F(HomeTest, ATasksSentenceNamesTheToolThatItPays) {
  // Each case gives the task's index, the tool it pays and the words expected for it. A count of
  // 99 completes any of these tasks, and the tool starts at 0, so a 1 afterwards can come just
  // from collecting.
  const std::tuple<int, int, const char*> cases[] = {{14, 3, "1 cards faceup"},
                                                     {10, 4, "1 see next card"},
                                                     {16, 5, "1 remove all blockers"},
                                                     {20, 6, "1 Firework"}};
  for (const auto& [task, tool, sentence] : cases) {
    Play(fmt::format(
        "quit\nset LevelTaskIndex int {0}\nset LevelTaskCount int 99\nset Tool{1} int 0\nlaunch\nhome\n"
        "sees texts \"{2}\"\ntap ButtonCollect\nexpect Tool{1} 1\nwait 1",
        task, tool, sentence));
  }
}

TEST_F(HomeTest, LeavingDuringTheStarFlightGivesInputBack) {
  Play("quit\nset open_level_count int 3\nset LevelStar2 int 3\nlaunch\nwait 0.1");
  // If the flight had not locked the input by now, the check after leaving would prove nothing.
  ASSERT_FALSE(Input::Current().InterfaceEnabled());
  SceneMngr::Instance().GotoSceneGame();
  Play("wait 0.6");
  EXPECT_TRUE(Input::Current().InterfaceEnabled());
  // The flying stars must be gone on return, not merely hidden or still under way.
  Play("home\nlacks tree StarToChest");
}

TEST_F(HomeTest, TheChestCountsItsStarsAsTheyLandThoughAllAreSavedAtOnce) {
  Play("quit\nset open_level_count int 10\nset LevelStar9 int 3\nset star_chest_star_count int 5\nlaunch");
  // They land at 1.1, 1.37 and 1.63 s.
  for (const auto& [wait, shown] : {std::pair{"0.5", "5/20"}, {"0.7", "6/20"}, {"0.6", "8/20"}}) {
    Play(fmt::format("wait {}\nsees texts {}", wait, shown));
    EXPECT_EQ(Settings().GetInt("star_chest_star_count"), 8) << shown;
  }

  // Leaving on the way shows every star at once, and none that land later count again.
  Play("quit\nset open_level_count int 11\nset LevelStar10 int 3\nlaunch\nwait 0.7");
  SceneMngr::Instance().GotoSceneGame();
  Play("wait 2\nhome\nsees texts 11/20");
  EXPECT_EQ(Settings().GetInt("star_chest_star_count"), 11);
}

TEST_F(HomeTest, LateStarChestsPayWhatTheyDrew) {
  // Index 10 is the eleventh chest, the first whose prize is drawn. Thirty chests give the random
  // draw room to show a value out of range.
  for (int chest = 10; chest < 40; ++chest) {
    Play(fmt::format("set star_chest_index int {}\nset Gold int 0", chest));
    const ChestClaim claim = ChestClaim::Begin(ChestType::StarChest);
    const auto [first, prize, last] = claim.rewards;
    EXPECT_TRUE(first.count >= 9 && first.count <= 14);
    EXPECT_TRUE(prize.item == GameItem::JackpotDrop ||
                (prize.item >= GameItem::Boost3 && prize.item <= GameItem::Boost6));
    claim.Pay();
    // The first and last rewards are both coins, and the prize in the middle must add none.
    EXPECT_EQ(DataManager::GetGoldCount(), first.count + last.count);
  }
}

TEST_F(HomeTest, ItemsReachTheirStocks) {
  Play("set Gold int 0\nset UnDo int 0\nset Tool6 int 0\nprint platform");
  // Points and the raw value 17 have no stock, so adding them must do nothing and report nothing.
  for (const GameItem item : {GameItem::Points, static_cast<GameItem>(17)}) GameItems::AddItem(item, 5);
  Play("lacks platform chest_");
  // A negative amount of coins is added as its size: -50 gives 50.
  GameItems::AddItem(GameItem::Coins, -50);
  for (const GameItem item :
       {GameItem::Boost7, GameItem::Boost8, GameItem::Boost9, GameItem::Boost10, GameItem::UnlimitedLives})
    GameItems::AddItem(item, 3);
  Play("expect Gold 50\nexpect Tool6 3\nexpect UnDo 3\nsees platform chest_booster_Boost7");
  // Three units of unlimited lives make 900 s, so one is worth five minutes. The tolerance allows
  // for time passing between the two calls.
  EXPECT_NEAR(LivesModel::Instance().GetUnlimitedLeftTime(), 900, 1);
}

TEST_F(HomeTest, EveryTapClicksOnce) {
  Play(
      "quit\nset open_level_count int 20\nset chicken_has_open int 1\nset guide_first_open int 1\n"
      "set guide_use_sickle int 1\nset guide_use_shovel int 1\nset farm_land_opened_00_0_0 int 1\n"
      "launch\nhome");
  // The farm's tab and its play button each run two handlers that click, and so does the seed shop's button.
  const std::pair<std::string_view, std::string_view> taps[] = {
      {"", "OnButtonFlowersTaped"},
      {"", "OnButtonFarmTaped"},
      {"", "OnButtonHomeTaped"},
      {"open UINoSeeds", "OnButtonGetSeedsTaped"},
      {"quit\nlaunch\nhome\nwait 1", "OnButtonFlowersTaped"},
      {"", "ButtonPlayCurrent"},
  };
  // An empty first script goes on from the screen the previous tap led to, so the order of the
  // entries matters. Printing the sounds just before the tap empties the log of earlier clicks.
  for (const auto& [before, button] : taps) {
    Play(fmt::format("{}\nwait 1\nprint sounds\ntap {}", before, button));
    EXPECT_EQ(std::ranges::count(session.sound.played, "button_taped", &RecordingSoundOutput::Shot::clip), 1)
        << button;
  }
}

TEST_F(HomeTest, TheRewardDialogPaysOnOpeningAndClosesOnlyItself) {
  Play("set Gold int 0\nset Tool5 int 0\nset Tool6 int 0\nset UnDo int 0");
  PanelBonusGet::Open(BonusVector{30});
  // A reward of coins alone closes after about two seconds. Help was opened on top in the
  // meantime, and it must be the panel that stays.
  Play("expect Gold 30\nopen Help\nwait 2.1\nsees panels Help\nlacks panels BonusGet\ndismiss");

  // A second reward does not inherit the first one's delayed close.
  PanelBonusGet::Open(BonusVector{5});
  PanelBonusGet::Open(BonusVector{0, kUnlimitedLivesMark});
  // After 3 s a close left over from the 5 coins would have taken this dialog with it.
  Play("wait 3\nsees texts \"unlimited lives\"\ndismiss");

  // The index has to be set before opening, since NormalGift takes its contents from it. The 30
  // and 5 coins from above are still there, so this bundle adds 10000.
  PanelBonusGet::bundleIdx = 5;
  PanelBonusGet::Open(PanelBonusGet::BonusType::NormalGift);
  Play("expect Gold 10035\nexpect Tool5 20\nexpect Tool6 0\nexpect UnDo 20");
}

}  // namespace

}  // namespace torvane
