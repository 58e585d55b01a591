/*
 * Scripts passed to Play drive the app here, and the checks read which panels are stacked, in what
 * order, and when they stop taking input. Two managers own the panels, PanelManager and UIManager,
 * but "print panels" lists both kinds in one stack with the front one last, so many cases compare
 * that text. The waits are part of the tests: they place a step before, inside or after an
 * animation or a delayed close. The later cases use the same means for the scene switch, the
 * number widgets and the decorative cards.
 */
#include "cardtable/game_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "frame/legacy/scene_manager.h"
#include "frame/panels/panel_base.h"
#include "frame/panels/panel_manager.h"
#include "frame/panels/ui_base_panel.h"
#include "frame/panels/ui_manager.h"
#include "frame/scene_mngr.h"
#include "frame/settings/panel_help.h"
#include "frame/shortcuts.h"
#include "frame/widgets/card_widgets.h"
#include "frame/widgets/countdown.h"
#include "frame/widgets/score_add.h"
#include "support/game_test.h"

namespace torvane {
namespace {

class Panels : public GameTest {
 protected:
  Panels() { Play("launch\nwait 1"); }

  std::string Stack() { return Play("print panels"); }
  static PanelBase& Get(PanelType type) { return *PanelManager::Instance().GetPanel(type); }
  static UIBasePanel& Get(UIPanelType type) { return *UIManager::Instance().GetPanel(type); }
  static bool MaskIsUp() { return Scene::Current().Find("PanelMask").IsActive(); }
};

TEST_F(Panels, TheOneOpenedLastIsInFrontAndNoneIsStackedTwice) {
  // Opening UISuccessful a second time leaves it where it was, below UITips. Reopening Help
  // further down does move it, from the back of the stack to the front.
  Play("open Help\nopen UISuccessful\nopen UISetting\nopen UITips\nopen UISuccessful");
  EXPECT_EQ(Stack(), R"(["Help","UISuccessful","UISetting","UITips"])");
  UIManager::Instance().ClosePanel();
  Play("open Help");
  EXPECT_EQ(Stack(), R"(["UISuccessful","UISetting","Help"])");
  // The two presses close Help and then UISetting. UISuccessful belongs to UIManager, so it never
  // counts for PanelManager's Top.
  Play("key back\nkey back");
  EXPECT_EQ(PanelManager::Instance().Top(), nullptr);
}

TEST_F(Panels, EnteringDuringTheExitCancelsIt) {
  for (const PanelType type : {PanelType::Help, PanelType::UISetting}) {
    EnterPanel(type);
    Play("wait 1");
    const Node& body = Get(type).GetNode().Child(0);
    const Vec3 rest = body.LocalPosition();
    // 0.15 s falls inside the exit, so the body may be moved or scaled when the panel is entered
    // again. A second later it must be back at the place it had before, at full scale.
    Play("key back\nwait 0.15");
    EnterPanel(type);
    Play("wait 1");
    EXPECT_TRUE(body.IsActive());
    EXPECT_EQ(body.LocalPosition(), rest);
    EXPECT_EQ(body.LocalScale(), Vec3(1));
    // A cancelled exit must not spoil the next one, which has to run to its end and switch the
    // body off.
    Play("tap ButtonClose\nwait 1");
    EXPECT_FALSE(body.IsActive());
  }
}

TEST_F(Panels, AClosingPanelTakesNoTaps) {
  Play("open Help\nwait 1\ntap Next\nkey back");
  EXPECT_THROW(Play("tap Next"), Error);
  // The index shows that just the first tap on Next counted.
  EXPECT_EQ(*PanelHelp::tipIndex, 1);

  AddLayoutFile("UILives.xml", R"(<Node component="UIBasePanel">
    <Animator controller="stacked_panel"><Button size="200 200" onTap="Close"/></Animator></Node>)");
  // A closing panel stays in the stack until its exit is over, so the list still names it right
  // after the tap, while a second tap already finds nothing to press.
  Play("wait 1\nopen UILives\nwait 1\ntap Close");
  EXPECT_EQ(Stack(), R"(["UILives"])");
  EXPECT_THROW(Play("tap Close"), Error);
  Play("wait 1\nopen UILives\nwait 1\ntap Close\nwait 1");
  EXPECT_EQ(Stack(), "[]");
}

TEST_F(Panels, ADelayedCloseBelongsToOneOpeningOfOnePanel) {
  Play("open UISuccessful\nwait 1\nopen UITips");
  EXPECT_FALSE(MaskIsUp());
  // UISuccessful closes by itself at most 2.1 s after opening, although UITips lies in front of it
  // by then.
  Play("wait 1.1");
  EXPECT_EQ(Stack(), R"(["UITips"])");
  UIManager::Instance().ClosePanel();
  // The new opening is checked 2.6 s after the first one began, so a close left over from the
  // first would show as an empty stack.
  Play("open UITips\nwait 1.5");
  EXPECT_EQ(Stack(), R"(["UITips"])");

  Play("wait 1\nopen Help\nopen UISetting");
  Get(PanelType::Help).CloseAfter(1);
  Get(PanelType::UISetting).CloseAfter(1);
  // Opening UISetting again drops its pending close. The one for Help still runs, and removes Help
  // and not the panel in front.
  Play("open UISetting\nwait 2");
  EXPECT_EQ(Stack(), R"(["UISetting"])");
  EXPECT_FALSE(MaskIsUp());
}

TEST_F(Panels, ATypeWithoutALayoutChangesNothing) {
  // The two entry points differ: EnterPanel throws, while OpenPanel returns quietly. UISetting has
  // a layout as a PanelType but none as a UIPanelType.
  EXPECT_THROW(EnterPanel(PanelType::Fish), Error);
  OpenPanel(UIPanelType::UIResearch);
  OpenPanel(UIPanelType::UISetting);
  EXPECT_EQ(Stack(), "[]");
  EXPECT_FALSE(MaskIsUp());
}

TEST_F(Panels, CleanUpEndsEverythingOfAForgottenPanel) {
  Play("open UISuccessful");
  const Ref<UIBasePanel> popup = Get(UIPanelType::UISuccessful);
  // The callback would fail the test if it outlived its panel, and the wait of 0.5 s goes well
  // past its 0.1 s.
  popup->After(0.1f, [] { ADD_FAILURE(); });
  UIManager::Instance().CleanUp();
  Play("wait 0.5");
  EXPECT_FALSE(popup);
  EXPECT_FALSE(MaskIsUp());
  Play("open UISuccessful");
  EXPECT_EQ(Stack(), R"(["UISuccessful"])");
}

TEST_F(Panels, TableTapsWaitForTheLastPanel) {
  SceneMngr::Instance().GotoSceneGame();
  // The first back press finds no panel and opens one, Help goes on top, and the second press
  // closes just Help. One panel is left, so the table stays locked until the last press.
  Play("wait 8\nkey back\nopen Help\nkey back");
  EXPECT_FALSE(GameManager::Instance().canTouch);
  Play("key back");
  EXPECT_TRUE(GameManager::Instance().canTouch);
}

using SceneSwitch = Panels;

// A switch goes in stages: 0.4 s in, the game's node is still off, at 0.6 s it is on while
// currentScene still says Level, and by 1.1 s the value has changed and the switch is over. Back
// presses and a repeated request in between add nothing.
TEST_F(SceneSwitch, IgnoresBackAndRepeatsAndQueuesTheWayBack) {
  SceneMngr& scenes = SceneMngr::Instance();
  scenes.GotoSceneGame();
  Play("wait 0.4\nkey back");
  scenes.GotoSceneGame();
  EXPECT_FALSE(scenes.objGame->IsActive());
  Play("wait 0.2");
  EXPECT_TRUE(scenes.objGame->IsActive());
  EXPECT_EQ(*SceneMngr::currentScene, CurrentScene::Level);
  Play("wait 0.5");
  EXPECT_EQ(*SceneMngr::currentScene, CurrentScene::Game);
  EXPECT_FALSE(scenes.IsSwitching());
  EXPECT_EQ(Stack(), "[]");

  scenes.GotoSceneLevel();
  // A request for the other scene during a switch is kept, not dropped: the level shows first, and
  // the game follows about a second later.
  scenes.GotoSceneGame();
  Play("wait 1.2");
  EXPECT_TRUE(scenes.objLevel->IsActive());
  Play("wait 1");
  EXPECT_TRUE(scenes.objGame->IsActive());
  EXPECT_FALSE(scenes.IsSwitching());
}

using NumberWidgets = EngineTest;

TEST_F(NumberWidgets, AScoreCountsUpToItsExactValue) {
  Label& label = Build("<Label/>").Need<Label>();
  ScoreAdd::Instance().StartAdding(label, 1000);
  // The first step shows at once. Steps of 19 would go from 988 to 1007, so the end has to be set
  // to exactly 1000.
  EXPECT_EQ(label.Text(), "19");
  session.Wait(1);
  EXPECT_EQ(label.Text(), "1000");
}

TEST_F(NumberWidgets, ACountdownEndsOnce) {
  Node& node = Build(R"(<Label component="Countdown" format="WatchShort"/>)");
  float left = 2;
  int ends = 0;
  // The source hands out 2, 1, 0 and then negative numbers, and five seconds are enough to read
  // past zero, where a second end would be counted.
  node.Need<Countdown>().Start([&] { return left--; }, [&] { ++ends; });
  EXPECT_EQ(node.Need<Label>().Text(), "00:02");
  session.Wait(5);
  EXPECT_EQ(ends, 1);
}

TEST_F(GameTest, TheOlderSwitcherNeverLeavesTheHomeScreen) {
  Play("launch\ndeal 1");
  // SceneManager keeps its own state, apart from SceneMngr, and dealing a level does not change
  // it.
  EXPECT_EQ(SceneManager::Instance().nowScene, SceneType::Level);
  AddLayoutFile("WayBack.xml",
                R"(<Button component="BackLevel Canvas" layer="Fade" size="99" onTap="BackToLevelScene"/>)");
  Instantiate("WayBack", SceneMngr::Instance().objGame->Child(0));
  Play("tap BackToLevelScene\nwait 1.1");
  EXPECT_EQ(*SceneMngr::currentScene, CurrentScene::Level);
}

TEST_F(GameTest, DecorativeCardsTurnOverAndRiseAboveEachOther) {
  Play("launch");
  AddLayoutFile("Cards.xml", R"(<Node>
      <RandomCard/><Image component="CardTop Canvas" sprite="card_face"><Image id="imageTop"/></Image></Node>)");
  Node& cards = Instantiate("Cards", Root());
  // A card shows its back from just beyond a quarter turn either way. Exactly 90 still shows the
  // front, and so does 270, which is the same as -90.
  for (const auto& [turn, showsBack] : {std::pair{90, false}, {91, true}, {-91, true}, {270, false}}) {
    cards.Child(0).SetLocalAngles({0, turn, 0});
    session.Frame();
    EXPECT_EQ(cards.Child(0).Find("back")->ActiveSelf(), showsBack) << turn;
  }

  Node& thrown = cards.Child(1);
  thrown.Need<CardTop>().SetTop(26);
  CardTop::posY = 1;
  // The order goes up once the card has risen above posY and stays up when it comes down again,
  // hence 0, 1, 1 for the heights 0, 100, 0.
  for (const auto& [height, order] : {std::pair{0, 0}, {100, 1}, {0, 1}}) {
    thrown.SetLocalPosition({0, height, 0});
    session.Frame();
    EXPECT_EQ(thrown.Need<Canvas>().Order(), order);
  }
}

}  // namespace
}  // namespace torvane
