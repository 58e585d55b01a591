/*
 * Tests movement over time: tweens and sequences, animators driven by triggers and numbers,
 * skeletons, particles and the files that describe clips. The tests start something on a shared
 * subject node, let simulated time pass, and compare the position or the order in which callbacks
 * were heard. Times are chosen to fall inside a step, where a wrong start, order or loop gives a
 * different number. Tweens take effect as time passes, so a value is read only after waiting or
 * stepping.
 */
#include "engine/animation/animation_file.h"
#include "engine/animation/animator.h"
#include "engine/animation/particles.h"
#include "engine/animation/skeleton.h"
#include "engine/animation/tween.h"
#include "engine/app.h"
#include "engine/core/files.h"
#include "engine/scene/binder.h"
#include "support/game_test.h"

namespace torvane {
namespace {

// Records the events that reach it and, on closing, switches its own node off as a panel would.
// The handler names must be spelled exactly as the animation raises them.
struct Listener : Component {
  void Bind(Binder& bind) override {
    bind.Handler("OnOpenAnimationFinshied", [this] { heard += "opened "; });
    bind.Handler("OnCloseAnimationFinshied", [this] {
      heard += "closed ";
      SetActive(false);
    });
  }

  std::string heard;
};

class AnimationTest : public EngineTest {
 protected:
  void Wait(float seconds) { Play(fmt::format("wait {}", seconds)); }
  float X() const { return node.LocalPosition().x; }
  // The callback keeps the pointer and not a copy of the text, so pass string literals.
  auto Note(const char* word) {
    return [this, word] { notes += word; };
  }

  Node& node = Root().AddChild("Subject");
  std::string notes;
};

TEST(EaseTest, EveryEaseRunsFromZeroToOneWithoutAJump) {
  for (const Ease ease : EnumValues<Ease>()) {
    for (int i = 0; i < 1000; ++i) {
      // Compares neighbours a thousandth apart; a jump of more than 0.05 anywhere in the curve
      // fails. The two values below pin the shape: 1 - 0.5 * 0.5 is 0.75, and InBack first pulls
      // back below zero.
      ASSERT_NEAR(Eased(ease, i / 1000.0f), Eased(ease, (i + 1) / 1000.0f), 0.05)
          << EnumName(ease) << " " << i;
    }
  }
  EXPECT_FLOAT_EQ(Eased(Ease::OutQuad, 0.5f), 0.75f);
  EXPECT_LT(Eased(Ease::InBack, 0.3f), 0);
}

TEST_F(AnimationTest, TweenReadsItsStartWhenItsDelayEndsAndRunsWhileInactive) {
  tween::MoveLocalX(node, 20, 1).Delay(0.5f).Eased(Ease::Linear);
  node.SetActive(false);
  Wait(0.25f);
  // Moved during the delay. The start is read as 10 when the delay ends, and half a second of the
  // way to 20 gives 15; a start read at creation would give 10.
  node.SetLocalPosition({10, 0, 0});
  Wait(0.75f);
  EXPECT_NEAR(X(), 15, 0.01);
}

TEST_F(AnimationTest, TweensRunAsCreatedAndBeforeATimedDestruction) {
  node.Destroy(0.5f);
  // The callbacks belong to the root and not to the node, so they do not vanish with it. Both
  // moves end together with the node's time: they run in the order they were made, the second
  // leaves x at 2, and the one that needs 0.6 seconds never finishes.
  tween::MoveLocalX(node, 1, 0.5f).Then(Root(), Note("a"));
  tween::MoveLocalX(node, 2, 0.5f).Then(Root(), [&] { notes += std::to_string(static_cast<int>(X())); });
  tween::MoveLocalY(node, 3, 0.6f).Then(Root(), Note("late"));
  Wait(1);
  EXPECT_EQ(notes, "a2");
}

TEST_F(AnimationTest, CallbacksMayDestroyKillAndThrow) {
  Node& owner = Root().AddChild("Owner");
  owner.Destroy();
  // The owner is already destroyed, so its callback must be skipped though the tween itself runs
  // to the end.
  tween::Scale(Root(), 1, 0.1f).Then(owner, Note("orphan"));
  tween::Scale(Root(), 1, 0.1f)
      .Then(Root(), [] { throw std::runtime_error("boom"); })
      .Then(Root(), Note("a"));
  // Killing a tween from its own update ends it without its final callback.
  tween::Scale(node, 2, 0.2f).OnUpdate(node, [&] { tween::Kill(node); }).Then(node, Note("killed"));
  const Ref<Node> doomed = Root().AddChild("Doomed");
  tween::Scale(doomed, 2, 0.2f).Yoyo().OnUpdate(doomed, [=] { doomed->Destroy(); });
  for (int i = 0; i < 20; ++i) App::Current().Step(0.02f);
  EXPECT_EQ(notes, "a");
  EXPECT_FALSE(doomed);
  EXPECT_EQ(TakeCaughtErrors(), std::vector<std::string>{"boom"});
}

TEST_F(AnimationTest, CompleteIsSilentAndLeavesEndlessTweensRunning) {
  // At speed 2 the way to 8 takes 4 seconds after a delay of 1. Complete jumps to the end at once;
  // waiting 6 seconds proves that the callback does not come later either.
  tween::MoveLocalX(node, 8, 2).AtSpeed().Delay(1).Then(node, Note("done"));
  const Tween endless = tween::Scale(node, 2, 1).Yoyo();
  tween::Complete(node);
  EXPECT_EQ(X(), 8);
  Wait(6);
  EXPECT_EQ(notes, "");
  EXPECT_TRUE(endless.IsRunning());
}

TEST_F(AnimationTest, LoopsContinueAsTheirKindSays) {
  // Each move covers 10 units in a second, so after 1.25 seconds the second round is a quarter
  // done: 2.5 from the start again, 7.5 on the way back, or 12.5 when the rounds add up.
  for (const auto& [kind, x] :
       {std::pair{Loop::Restart, 2.5f}, {Loop::Yoyo, 7.5f}, {Loop::Incremental, 12.5f}}) {
    node.SetLocalPosition(Vec3(0));
    const Tween move = tween::MoveLocalX(node, 10, 1).Eased(Ease::Linear).Loops(2, kind).Paused();
    // Time that passes while paused must not count towards the move.
    Wait(1);
    move.Play();
    Wait(1.25f);
    EXPECT_NEAR(X(), x, 0.01);
    // Ends the tween so that it does not pull the node along in the next round.
    move.Kill();
  }
}

TEST_F(AnimationTest, LoopingSequenceRepeatsEveryStepInOrder) {
  Sequence(node)
      .Call(node, Note("<"))
      .Append(tween::MoveLocalX(node, 4, 0.5f).Eased(Ease::Linear))
      .Append(tween::MoveLocalX(node, 10, 0.5f).Then(node, Note("m")))
      .Call(node, Note(">"))
      .Loops(2)
      .Then(node, Note("!"));
  Wait(1.25f);
  // A quarter of a second into the second round, the first step is halfway from 0 to 4. The round
  // therefore begins from the original place again and not from 10.
  EXPECT_NEAR(X(), 2, 0.01);
  Wait(1);
  EXPECT_EQ(notes, "<m><m>!");
  EXPECT_EQ(X(), 10);
}

TEST_F(AnimationTest, ShapedMovesEndWhereTheyShould) {
  tween::PunchPosition(node, {5, 0, 0}, 0.5f);
  Wait(0.05f);
  EXPECT_GT(X(), 1);
  // Starts while the punch is still running. Both have to end without an offset, so the node
  // returns to exactly zero; the empty path must simply do nothing.
  tween::Shake(node, {5, 5, 0}, 0.6f);
  tween::PathLocal(Root().AddChild("NoPoints"), {}, 0.2f);
  Wait(1);
  EXPECT_EQ(node.LocalPosition(), Vec3(0));

  tween::PathLocal(node, {{0, 10, 0}}, 0.2f);
  node.SetLocalAngles({0, 0, 350});
  tween::RotateLocal(node, {0, 0, 30}, 1).Eased(Ease::Linear);
  Wait(0.5f);
  // Turns the short way, 40 degrees from 350 up to 30 through zero. Halfway is 370, that is 10;
  // the long way would be at 190.
  EXPECT_NEAR(node.LocalAngles().z, 10, 0.01);

  tween::JumpLocal(node, {4, 0, 0}, 12.5f, 1);
  float top = 0;
  // Seventy frames last a little over the one-second jump. The highest point is tracked frame by
  // frame, as the landing place alone would say nothing about the arc.
  for (int i = 0; i < 70; ++i) {
    App::Current().Step(1 / 60.0f);
    top = std::max(top, node.LocalPosition().y);
  }
  EXPECT_NEAR(top, 12.5, 0.05);
  EXPECT_EQ(node.LocalPosition(), Vec3(4, 0, 0));
}

TEST_F(AnimationTest, AnimatorRaisesEventsUpTheTreeAndStartsOverOnActivation) {
  // The listener sits on the parent, so it hears the animator on the child only if events travel
  // up the tree.
  const auto& listener = node.Add<Listener>();
  auto& animator = node.AddChild("Body").Add<Animator>();
  animator.SetController("stacked_panel");
  animator.SetTrigger("open");
  Wait(0.5f);
  animator.SetTrigger("close");
  Wait(0.2f);
  // A second trigger while the panel is already closing must not play the clip again, so "closed"
  // is heard once.
  animator.SetTrigger("close");
  Wait(0.1f);
  EXPECT_EQ(listener.heard, "opened closed ");

  node.SetActive(true);
  EXPECT_EQ(animator.GetNode().LocalScale(), Vec3(1));
  // The trigger is set but the node goes inactive before time passes. Activation starts the
  // animator over and forgets it, so no further "closed" arrives.
  animator.SetTrigger("close");
  node.SetActive(false);
  node.SetActive(true);
  Wait(1);
  EXPECT_EQ(listener.heard, "opened closed ");
}

TEST_F(AnimationTest, AnimatorFollowsItsIntegerAndSpeed) {
  AnimationFile::Define("bar", R"(<Animator>
      <Clip name="rise" when="status=1" next="up"><Track x="0: 0, 1: 10 Linear"/></Clip>
      <Clip name="up"><Track x="10"/></Clip>
    </Animator>)");
  node.SetLocalPosition({100, 0, 0});
  auto& animator = node.Add<Animator>();
  animator.SetController("bar");
  animator.SetSpeed(5);
  animator.SetInteger("status", 1);
  Wait(0.3f);
  // At speed 5 the one-second clip takes 0.2 seconds and then moves on to "up". Track values are
  // added to where the node stood, so 100 and 10 give 110.
  EXPECT_TRUE(animator.IsInState("up"));
  EXPECT_EQ(X(), 110);
}

TEST_F(AnimationTest, SkeletonQueueCountsFromThePreviousStartAndPlayClearsIt) {
  auto& cow = node.Add<Skeleton>();
  cow.SetRig("cow");
  cow.Play("into", false);
  cow.Queue("standby", true);
  cow.Queue("into", false, 1);
  Wait(2.3f);
  EXPECT_EQ(cow.Current(), "into");
  Wait(1);
  EXPECT_EQ(cow.Current(), "standby");
  // Play replaces the queue. An entry still waiting there could take over during the next ten
  // seconds. The clip does not loop, yet it stays the current one after its end.
  cow.Play("standby", false);
  Wait(10);
  EXPECT_EQ(cow.Current(), "standby");
  EXPECT_ANY_THROW(cow.Play("moo", false));
}

TEST_F(AnimationTest, ParticlesRestartOnActivationAndLeaveTheGamesRandomnessAlone) {
  // A copy, not a reference. If the particles drew from the game's random source, its next number
  // would differ from the copy's.
  RandomSource untouched = App::Current().Randomness();
  Node& burst = Build("<DustPuff/>");
  Wait(2);
  EXPECT_EQ(burst.Need<Particles>().LivingCount(), 0);
  // After two seconds the burst is over, so particles seen after this switch off and on come from
  // a new start.
  burst.SetActive(false);
  burst.SetActive(true);
  Wait(0.1f);
  EXPECT_GT(burst.Need<Particles>().LivingCount(), 0);
  EXPECT_EQ(App::Current().Randomness().Next(), untouched.Next());
}

TEST_F(AnimationTest, ShippedFilesLoadAndFaultyOnesNameTheirLine) {
  // Loading is the check: a file that cannot be parsed throws and fails the test.
  for (const std::string& path : ListFiles(AssetPath("animations"), ".xml"))
    AnimationFile::Named(FileStem(path));

  // The fault is on the second line of each text: a misspelled attribute, a missing next clip, key
  // times that go backwards, an unknown ease, an unknown bone and a bone that is its own parent.
  for (const char* text : {
           "<Animator>\n<Clip name='a' lenght='1'/></Animator>",
           "<Animator>\n<Clip name='a' next='b'/></Animator>",
           "<Animator><Clip name='a'>\n<Track x='1: 0, 0.5: 1'/></Clip></Animator>",
           "<Animator><Clip name='a'>\n<Track x='0: 0 Wobbly'/></Clip></Animator>",
           "<Skeleton><Clip name='a'>\n<Track of='tail' x='1'/></Clip></Skeleton>",
           "<Skeleton>\n<Bone name='a' parent='a'/></Skeleton>",
       }) {
    try {
      AnimationFile::Parse("bad.xml", text);
      ADD_FAILURE() << text;
    } catch (const std::exception& error) {
      EXPECT_TRUE(std::string_view(error.what()).starts_with("bad.xml:2: ")) << error.what();
    }
  }
}

}  // namespace
}  // namespace torvane
