/*
 * Tests picking by a camera ray, and how bodies move and report contacts, in small scenes built
 * from markup. A logging component records whom its node touched, in order, and can run a hook
 * from within the contact callback, so that a test can change the scene in the middle of a
 * simulation.
 */
#include <gmock/gmock.h>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "support/game_test.h"

namespace torvane {
namespace {

using testing::ElementsAre;

// The name is added before the hook runs, so within the hook the last name is the current contact.
// An empty hook is skipped, as calling it would throw.
struct ContactLog : Component {
  void OnContact(const Contact& contact) override {
    names.push_back(contact.other.GetNode().Name());
    if (then) then();
  }

  std::vector<std::string> names;
  std::function<void()> then;
};

using PhysicsTest = EngineTest;

TEST_F(PhysicsTest, TheRayFindsTheNearestEnabledCardFromEitherSide) {
  Node& table = Build(R"(<Node>
    <BoxCollider name="Far" box="3 4.2"/>
    <BoxCollider name="Near" box="3 4.2"/>
    <BoxCollider name="Land" box="3 4.2" role="Trigger"/>
  </Node>)");
  Node& near = *table.Find("Near");
  near.SetLocalPosition({0, 0, -1});
  // Turned to show its back and laid on its side, the card reaches 2.1 across and 1.5 up from its
  // centre. So (2, 0) hits it, while (0, 2) passes it and hits the upright one behind.
  near.SetLocalAngles({0, 180, 90});
  // Nearest of all, but a trigger, which the ray must pass through.
  table.Find("Land")->SetLocalPosition({0, 0, -2});
  const auto hit = [](Vec2 at) { return CameraRay(at) ? CameraRay(at)->GetNode().Name() : ""; };

  EXPECT_EQ(hit({0, 0}), "Near");
  EXPECT_EQ(hit({2, 0}), "Near");
  EXPECT_EQ(hit({0, 2}), "Far");
  EXPECT_EQ(hit({2, 2}), "");
  near.Need<Collider>().SetEnabled(false);
  EXPECT_EQ(hit({0, 0}), "Far");
}

TEST_F(PhysicsTest, ABallOnAnInterfaceNodeBouncesDownAndCanBePutBackFromAContact) {
  // The ball starts 4 to the right of the peg's centre, so it glances off to the right.
  Node& board = Build(R"(<Node scale="0.028125">
    <CircleCollider name="Ball" component="Body" role="Solid" size="28" at="4 300" simulated="false"/>
    <CircleCollider name="Peg" role="Solid" size="16" at="0 200" bounciness="0.5"/>
    <EdgeCollider name="Floor" role="Solid" points="-900 0; 900 0"/>
  </Node>)");
  Node& ball = *board.Find("Ball");
  auto& log = ball.Add<ContactLog>();
  session.Wait(1);
  EXPECT_EQ(ball.AnchoredPosition(), Vec2(4, 300));

  Vec2 landing{0};
  log.then = [&] {
    if (log.names.back() != "Floor") return;
    // Read before the ball is put back, or the landing place would be lost.
    landing = ball.AnchoredPosition();
    ball.Need<Body>().SetSimulated(false);
    ball.SetAnchoredPosition({4, 300});
  };
  ball.Need<Body>().SetSimulated(true);
  session.Wait(5);
  ASSERT_GE(log.names.size(), 2u);
  EXPECT_EQ(log.names.front(), "Peg");
  EXPECT_EQ(log.names.back(), "Floor");
  EXPECT_GT(landing.x, 20);
  // The ball's radius is 14, which is the height of its centre when it touches the floor.
  EXPECT_NEAR(landing.y, 14, 6);
  EXPECT_EQ(ball.AnchoredPosition(), Vec2(4, 300));
}

TEST_F(PhysicsTest, ASolidFollowsItsNode) {
  Node& board = Build(R"(<Node>
    <CircleCollider name="Ball" component="Body" role="Solid" radius="0.5" gravityScale="0"/>
    <BoxCollider name="Slot" role="Solid" box="1 4" at="-3 0"/>
  </Node>)");
  for (int frame = 0; frame < 60; ++frame) {
    // The slot ends at -0.05 with its right face at 0.45, which pushes the ball's centre to about
    // 0.95.
    board.Find("Slot")->SetLocalPosition({-3 + 0.05f * frame, 0, 0});
    session.Frame();
  }
  EXPECT_GT(board.Find("Ball")->LocalPosition().x, 0.8f);
}

TEST_F(PhysicsTest, AFastTriggerMissesNothingAndTouchesEachOnce) {
  Node& farm = Build(R"(<Node>
    <BoxCollider name="Sickle" component="Body" kinematic="true" role="Trigger" box="1" at="0 50"/>
    <BoxCollider name="Passed" role="Trigger" box="2" at="0 20"/>
    <BoxCollider name="Beside" role="Trigger" box="2" at="3 0"/>
    <CircleCollider name="Reached" role="Trigger" radius="1" at="0 -50"/>
  </Node>)");
  auto& sickle = farm.Find("Sickle")->Add<ContactLog>();
  auto& land = farm.Find("Passed")->Add<ContactLog>();
  session.Frame();
  // One jump of 100 units: only a sweep along the path finds what lies at 20. The node at 3 spans
  // 2 to 4 across, clear of the path.
  sickle.GetNode().SetLocalPosition({0, -50, 0});
  session.Wait(1);
  EXPECT_THAT(sickle.names, ElementsAre("Passed", "Reached"));
  EXPECT_THAT(land.names, ElementsAre("Sickle"));
}

}  // namespace
}  // namespace torvane
