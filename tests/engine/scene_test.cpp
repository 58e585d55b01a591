/*
 * Drives a small scene frame by frame and checks the order in which hooks, timers, routines and
 * signals run, and what layouts expand to. Probes append their node's name and a word to one
 * shared log, which the tests drain and compare as a whole, so a missing, extra or misplaced event
 * fails. Draining also sets the starting point for the next expectation, so events left in the log
 * would show up there.
 */
#include <gmock/gmock.h>

#include "engine/core/app_local.h"
#include "engine/core/signal.h"
#include "engine/scene/binder.h"
#include "engine/time/frame_time.h"
#include "support/game_test.h"

namespace torvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Belongs to the running app: a new app begins with an empty log, so nothing leaks from one
// session to the next.
AppLocal<std::vector<std::string>> events;

std::vector<std::string> TakeEvents() {
  return std::exchange(*events, {});
}

struct Probe : Component {
  void Note(std::string_view what) { events->push_back(fmt::format("{} {}", GetNode().Name(), what)); }
  void Bind(Binder& bind) override {
    bind.Field("count", count)
        .Optional("parts", parts)
        .Optional("other", other)
        .Handler("Note", &Probe::Note);
  }
  void OnWake() override { Note("wake"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }

  // `what` is taken by value because the routine outlives the call; a reference could dangle after
  // the first wait.
  Routine NoteAfter(float seconds, std::string what) {
    co_await Seconds(seconds);
    Note(what);
  }
  // `step` runs between two waits, so a step that throws or destroys the node shows by the absence
  // of "later".
  Routine Run(std::function<void()> step) {
    co_await NoteAfter(0.1f, "inner");
    step();
    co_await NoteAfter(0.1f, "later");
  }

  int count = 0;
  std::vector<Ref<Node>> parts;
  Ref<Probe> other;
};
TORVANE_COMPONENT(Probe);

struct Needy : Component {
  void Bind(Binder& bind) override { bind.Field("needed", needed); }
  Ref<Probe> needed;
};
TORVANE_COMPONENT(Needy);

class SceneTest : public EngineTest {
 protected:
  // Runs one frame so that the start hook is over, then drops the whole log, including whatever
  // earlier probes left there.
  Probe& Started(std::string_view name) {
    Probe& probe = Root().AddChild(name).Add<Probe>();
    session.Frame();
    TakeEvents();
    return probe;
  }
};

TEST_F(SceneTest, HooksRunInOrderAndDestructionWaitsForTheFrameEnd) {
  const Ref<Node> a = Build(R"(<Probe name="a"><Probe name="b"/><Probe name="c" active="false"/></Probe>)");
  // Both wakes come before the first enable, parent first. The inactive c gets no hook at all, not
  // even wake.
  EXPECT_THAT(TakeEvents(), ElementsAre("a wake", "b wake", "a enable", "b enable"));
  a->Destroy();
  EXPECT_TRUE(a);
  session.Frame();
  // The start hooks still run in this frame, although a was destroyed before it; the destruction
  // follows them.
  EXPECT_THAT(TakeEvents(),
              ElementsAre("a start", "b start", "a disable", "b disable", "a destroy", "b destroy"));
  EXPECT_FALSE(a);
  EXPECT_THROW(a->Name(), Error);
}

TEST_F(SceneTest, CallsRunBeforeRoutinesAndOnlyRoutinesEndWithInactivity) {
  Probe& p = Started("p");
  p.StartRoutine(p.NoteAfter(0.5f, "first"));
  p.StartRoutine(p.NoteAfter(0.5f, "second"));
  p.After(0.5f, [&] { p.Note("call"); });
  p.After(0.5f, [&] { p.Note("cancelled"); }).Cancel();
  // Stops one frame short of the half second, so the next frame is the one in which everything
  // falls due.
  session.Wait(0.5f - Session::kFrameTime);
  EXPECT_THAT(TakeEvents(), IsEmpty());
  session.Frame();
  EXPECT_THAT(TakeEvents(), ElementsAre("p call", "p first", "p second"));

  p.StartRoutine(p.NoteAfter(0.1f, "routine"));
  // With a first delay of 0 it ticks while p is inactive, and again half a second later. The
  // routine, due after 0.1 s, was ended by the deactivation and stays silent.
  p.Every(0, 0.5f, [&] { p.Note("tick"); });
  p.SetActive(false);
  session.Wait(0.05f);
  p.SetActive(true);
  session.Wait(0.5f);
  EXPECT_THAT(TakeEvents(), ElementsAre("p disable", "p tick", "p enable", "p tick"));
}

TEST_F(SceneTest, EverythingEndsWithAnObjectThatDestroysItself) {
  Probe& host = Started("host");
  Probe& p = Started("p");
  Signal<> signal;
  signal.Listen(&p, [&] { p.GetNode().Destroy(); });
  p.After(0.15f, [&] { p.Note("call"); });
  // Runs on another owner, but is a member of the destroyed one.
  host.StartRoutine(p.Run([&] { signal.Raise(); }));
  // At 0.1 s "inner" is noted and the signal destroys p. The call due at 0.15 s and the "later"
  // due at 0.2 s therefore never come.
  session.Wait(1);
  signal.Raise();
  EXPECT_THAT(TakeEvents(), ElementsAre("p inner", "p disable", "p destroy"));
}

TEST_F(SceneTest, AnExceptionEndsOnlyItsOwnCallback) {
  Probe& p = Started("p");
  p.StartRoutine(p.Run([] { throw Error("broken"); }));
  p.StartRoutine(p.NoteAfter(0.1f, "other"));
  session.Wait(1);
  // Both routines are due at 0.1 s; the first throws right after "inner", yet the second still
  // runs.
  EXPECT_THAT(TakeEvents(), ElementsAre("p inner", "p other"));
  EXPECT_THAT(TakeCaughtErrors(), ElementsAre("broken"));
}

TEST_F(SceneTest, ListenersMayJoinLeaveAndRaiseWhileRaised) {
  Probe &a = Started("a"), &b = Started("b"), &c = Started("c");
  Signal<int> signal;
  signal.Listen(&a, [&](int depth) {
    a.Note(std::to_string(depth));
    // Ends the recursion: only the outer raise, with depth 0, changes the listeners and raises
    // again.
    if (depth > 0) return;
    signal.Forget(&b);
    signal.Listen(&c, [&](int n) { c.Note(std::to_string(n)); });
    signal.Raise(1);
  });
  signal.Listen(&b, [&](int) { b.Note("left"); });
  signal.Raise(0);
  // The inner raise already reaches c, giving "c 1". The outer one skips b, which was forgotten
  // before its turn, and does not pass 0 to c, which joined midway.
  EXPECT_THAT(TakeEvents(), ElementsAre("a 0", "a 1", "c 1"));
}

TEST_F(SceneTest, ClassLevelStateEndsWithTheApp) {
  events->push_back("old");
  session.Wait(1);
  session.Quit();
  session.StartEmpty();
  EXPECT_THAT(TakeEvents(), IsEmpty());
  App::Current().Step(5);
  // A step of 5 seconds advances the time by a third of a second only, and the second waited in
  // the old app does not count.
  EXPECT_FLOAT_EQ(RunTime(), 1.0f / 3);
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPlaceUnderAFlatParent) {
  Node& flat = Build(R"(<Node at="5 1" scale="2 2 0" angle="90"/>)");
  Node& card = Build(R"(<Node at="5 3" angles="0 180 30"/>)");
  card.SetParent(flat, Keep::World);
  // The card lies (0, 2) from its parent; turned back by 90 degrees that is (2, 0), and halved by
  // the scale (1, 0).
  EXPECT_LT(Length(card.LocalPosition() - Vec3(1, 0, 0)), 1e-5f);
  // The parent's zero z scale cannot be divided by, so z stays 1.
  EXPECT_EQ(card.LocalScale(), Vec3(0.5f, 0.5f, 1));
  EXPECT_EQ(card.WorldAngles(), Vec3(0, 180, 30));
  card.SetLocalAngles({0, -180, 0});
  card.Turn({0, 180, 0});
  EXPECT_EQ(card.LocalAngles(), Vec3(0));
}

TEST_F(SceneTest, TemplatesStylesAndIdsExpand) {
  AddLayoutFile("kit.xml", R"(<Kit>
    <Style name="test_base" count="3" at="1 1"/><Style name="test_moved" base="test_base" at="0 -10"/>
    <Template name="TestBox" size="?" extra="">
      <Node size="{size}"><Node name="inner" size="{size.x / 2 - 1} 4"><Slot/></Node><Node if="{extra}"/></Node>
    </Template></Kit>)");
  Node& box = Build(R"(<TestBox component="Probe" size="100 40" other="far">
    <Repeat in="x y"><Node id="parts" name="{item}{i}"/></Repeat>
    <Probe name="far" style="test_moved" anchor="top" stretch="x" size="-9 2"/></TestBox>)");
  const Probe& probe = box.Need<Probe>();
  ASSERT_EQ(probe.parts.size(), 2);
  // Each repetition adds its node to `parts`, and `{i}` counts from 0, which names them x0 and y1.
  EXPECT_EQ(probe.parts[1].Get(), box.Find("inner/y1"));
  EXPECT_EQ(box.ChildCount(), 1);
  EXPECT_EQ(probe.other->count, 3);
  // The slot puts far inside inner, which is 100 / 2 - 1 = 49 wide; stretched along x, its -9 is
  // added to that, giving 40.
  EXPECT_EQ(probe.other->GetNode().Size(), Vec2(40, 2));
  // The derived style's -10 replaces the base's 1 and counts from the top edge of inner, 4 / 2 = 2
  // above the centre: 2 - 10 = -8.
  EXPECT_EQ(probe.other->GetNode().LocalPosition(), Vec3(0, -8, 0));
}

TEST_F(SceneTest, FaultyLayoutsNameFileAndLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"<Nothing/>", "unknown element"},
      {"<Node colour='1'/>", "unknown attribute"},
      {"<Node component='Nothing'/>", "unknown component"},
      {"<Node id='nothing'/>", "has a field nothing"},
      {"<Node style='nothing'/>", "unknown style"},
      {"<Probe count='many'/>", "not a whole number"},
      {"<Node at='{nothing}'/>", "unknown variable"},
      {"<Button onTap='Nothing'/>", "unknown handler"},
      {"<Needy/>", "needed is not bound"},
      {"<Needy><Node id='needed'/></Needy>", "lacks the component"},
      {"<Include layout='Nothing'/>", "unknown layout"},
      {"<Node></Probe>", "mismatch"},
  };
  for (const auto& [element, why] : cases) {
    const std::string xml = fmt::format("<Node>\n{}\n</Node>", element);
    EXPECT_THAT([&] { Build(xml); },
                testing::ThrowsMessage<Error>(testing::AllOf(HasSubstr(".xml:2: "), HasSubstr(why))));
  }
  // Destruction waits for the frame end, so the root is counted only after a frame.
  session.Frame();
  EXPECT_EQ(Root().ChildCount(), 0);
}

}  // namespace
}  // namespace torvane
