/*
 * Checks the animated and self-adjusting pieces of the interface. Most tests build nodes from a
 * snippet of markup, let time pass with wait commands, and compare positions, scales, colours or
 * the playing animation with expected values. Avatar is one shared instance, so its reactions run
 * in sequence and its sleeping flag carries over between them.
 */
#include "engine/animation/skeleton.h"
#include "engine/animation/tween.h"
#include "engine/scene/view.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "frame/mascot/avatar.h"
#include "frame/mascot/guide_hands.h"
#include "support/game_test.h"

namespace torvane {
namespace {

using DecorationsTest = EngineTest;

TEST_F(DecorationsTest, MascotGoesOnJustAsEachReactionEnds) {
  const auto& figure = Build("<TableMascot/>").Child(1).Need<Skeleton>();
  Avatar& avatar = Avatar::Instance();
  // Looks 0.05 seconds before and 0.05 seconds after the end of the running reaction, so one cut
  // short fails as surely as one that lingers.
  const auto expectFollowedBy = [&](std::string_view next) {
    const std::string_view reaction = figure.Current();
    Play(fmt::format("wait {}", figure.LengthOf(reaction) - 0.05f));
    EXPECT_EQ(figure.Current(), reaction);
    Play("wait 0.1");
    EXPECT_EQ(figure.Current(), next) << reaction;
  };
  for (const auto react : {&Avatar::DoShowUp, &Avatar::DoNotMatch, &Avatar::DoPointDown}) {
    (avatar.*react)();
    expectFollowedBy("idle");
  }
  for (const auto react : {&Avatar::DoFear1, &Avatar::DoFear2, &Avatar::DoSmile1, &Avatar::DoSmile2,
                           &Avatar::DoSmile3, &Avatar::DoSleep}) {
    (avatar.*react)(false);
    expectFollowedBy("idle");
  }
  avatar.DoSmile4(true);
  expectFollowedBy("smile1");

  EXPECT_TRUE(avatar.isSleeping);
  int yawns = 0;
  for (int i = 0; i < 1000; ++i) {
    avatar.DoIdle();
    yawns += figure.Current() == "sleepy_2";
  }
  // One idle in five is a yawn while the mascot sleeps. The choice is random; 50 is about four
  // standard deviations for 1000 draws, so a chance failure is rare.
  EXPECT_NEAR(yawns, 200, 50);
  EXPECT_FALSE(avatar.isSleeping);
}

TEST_F(DecorationsTest, OnlyOneGuideHandShowsAtATime) {
  auto& first = Root().AddChild("First", false).Add<OnlyOneGuide>();
  auto& second = Root().AddChild("Second", false).Add<OnlyOneGuide>();
  first.Show();
  // Hiding a hand that was never shown must not release the place held by the first, or the next
  // Show() would succeed.
  second.Hide();
  second.Show();
  EXPECT_FALSE(second.IsActive());
  first.Hide();
  second.Show();
  EXPECT_TRUE(second.IsActive());
}

TEST_F(DecorationsTest, LeavesAndCarsLeaveTheScreenAndComeBack) {
  const Node& leaf = Build(R"(<LeafAni at="0 -900" speed="100"/>)");
  const Node& car = Build(R"(<CarAni at="0 40" speed="1000"/>)");
  float lowest = 0;
  // Used only as a hook that runs each frame for ten seconds and records the lowest point, which
  // the waits alone could miss.
  tween::Number(Root(), 0, 1, 10, [&](double) { lowest = std::min(lowest, leaf.LocalPosition().y); });
  Play("wait 3");
  // Three seconds at speed 1000 cover 3000 units, so a car found at 1000 has left one side and
  // come in again at the other.
  EXPECT_NEAR(car.LocalPosition().x, 1000, 40);
  Play("wait 7");
  EXPECT_NEAR(lowest, -1100, 1);
  EXPECT_GT(leaf.LocalPosition().y, -1090);
}

TEST_F(DecorationsTest, HudEntranceCutShortStillEndsInPlace) {
  Node& hud = Build(R"(<UI_PlaySceneAni>
      <Node id="target" at="50 0"/><Node id="bottom"/><Node id="topBoosters"/>
    </UI_PlaySceneAni>)");
  Play("wait 0.4");
  EXPECT_EQ(hud.Child(0).LocalPosition().x, -250);
  // Interrupts the entrance with the target still 300 units from its place. A restart that took
  // the current position for the final one would leave it at -250.
  hud.SetActive(false);
  hud.SetActive(true);
  Play("wait 2");
  EXPECT_EQ(hud.Child(0).LocalPosition().x, 50);
}

TEST_F(DecorationsTest, LoopsKeepSwingingBetweenTheirEnds) {
  using Measure = float (*)(Node&);
  const Measure alpha = [](Node& node) { return node.Need<Image>().GetColor().a; };
  const Measure scale = [](Node& node) { return node.LocalScale().x; };
  const struct {
    std::string_view attributes;
    Measure measure;
    float least, most;
  } loops[] = {
      {R"(component="SparkAni")", alpha, 0, 1},
      {R"(component="SpotAni")", alpha, 0, 1},
      {R"(component="EyeAni")", alpha, 0, 1},
      {R"(component="ButtonAni" targetScale="1.2 1.2 1")", scale, 1, 1.2f},
      {R"(component="HardLevelAni")", scale, 0.97f, 1.25f},
      {R"(component="ColudAni")", [](Node& node) { return node.LocalPosition().y / 20; }, 0, 1},
  };
  for (const auto& loop : loops) {
    SCOPED_TRACE(loop.attributes);
    Node& node = Build(fmt::format(R"(<Image sprite="coin" {}/>)", loop.attributes));
    Play("wait 5");
    std::vector<float> seen;
    for (int frame = 0; frame < 300; ++frame) {
      session.Frame();
      seen.push_back(loop.measure(node));
    }
    EXPECT_NEAR(std::ranges::min(seen), loop.least, 0.03);
    EXPECT_NEAR(std::ranges::max(seen), loop.most, 0.03);
  }
}

TEST_F(DecorationsTest, HelpersFitTheSceneToTheScreen) {
  for (const bool squat : {false, true}) {
    Play(squat ? "resize 720 1024" : "resize 1080 2160");
    Node& node = Build(R"(<Image id="bgImage" sprite="coin" component="SetBG SetSize SetLayer" bgSprite="star"
                                 layerName="Card" sortingOrder="7">
        <Canvas/><Label text="x" component="GradientText" colorTop="#0000FF"/>
      </Image>)");
    Play("wait 0.1");
    // The half height is 18 up to a ratio of 16 to 9 and grows beyond it: 1080 by 2160 is 2 to 1,
    // and 18 * 2 * 9 / 16 gives 20.25.
    EXPECT_FLOAT_EQ(View::Current().HalfHeight(), squat ? 18 : 20.25f);
    EXPECT_EQ(node.Need<Image>().GetSprite(), Sprite::Named(squat ? "star" : "coin"));
    EXPECT_EQ(node.Child(0).Need<Canvas>().Order(), 7);
    EXPECT_EQ(node.Child(1).Need<Label>().GetColor().b, 1);
  }
}

}  // namespace
}  // namespace torvane
