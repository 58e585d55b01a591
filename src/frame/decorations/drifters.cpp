/*
 * Moves scenery with tweens that repeat without end. The leaf and the car make one crossing at a
 * time, and the end of each crossing starts the next, while the others leave the repeating to the
 * tween itself. TasktrialAni alone starts in OnEnable, so it alone has to clear an earlier run.
 */
#include "frame/decorations/drifters.h"

#include "engine/animation/tween.h"
#include "engine/app.h"
#include "engine/scene/binder.h"

namespace torvane {
namespace {

constexpr float kLeafReach = 500;
constexpr float kLeafFloor = -1100;
constexpr float kRoadEnd = 2000;

}  // namespace

TORVANE_COMPONENT(LeafAni);
TORVANE_COMPONENT(CarAni);
TORVANE_COMPONENT(CloudAni);
TORVANE_COMPONENT(ColudAni);
TORVANE_COMPONENT(Rotate);
TORVANE_COMPONENT(TasktrialAni);

void LeafAni::Bind(Binder& bind) {
  bind.Field("speed", speed).Field("startPos", startPos).Field("endPos", endPos);
}

void LeafAni::OnStart() {
  speed += static_cast<float>(RandomRange(-20, 20));
  const float y = GetNode().LocalPosition().y;
  startPos = {-kLeafReach, y, 0};
  // From y = -300 a drop of 900 would end at -1200, so the floor holds it at -1100; from y = 200
  // the same drop ends at -700.
  endPos = {kLeafReach, std::max(y - static_cast<float>(RandomRange(700, 1000)), kLeafFloor), 0};
  Drift();
}

void LeafAni::Drift() {
  // The first crossing begins wherever the layout put the leaf, and later ones begin at startPos.
  tween::MoveLocal(GetNode(), endPos, speed).AtSpeed().Then(this, [this] {
    GetNode().SetLocalPosition(startPos);
    Drift();
  });
}

void CarAni::Bind(Binder& bind) {
  bind.Field("speed", speed).Field("isRight", isRight).Field("target", target).Field("startPos", startPos);
}

void CarAni::OnStart() {
  // With isRight the car heads for x = 2000 and re-enters at -2000. Both values replace whatever
  // the layout bound.
  target = isRight ? kRoadEnd : -kRoadEnd;
  startPos = {-target, GetNode().LocalPosition().y, 0};
  Drive();
}

void CarAni::Drive() {
  tween::MoveLocalX(GetNode(), target, speed).AtSpeed().Eased(Ease::Linear).Then(this, [this] {
    GetNode().SetLocalPosition(startPos);
    Drive();
  });
}

void CloudAni::OnStart() {
  const auto rise = static_cast<float>(RandomRange(-10, 10));
  tween::MoveLocal(GetNode(), {0, rise, 0}, RandomRange(1.0f, 2.0f)).Relative().Yoyo();
}

void ColudAni::OnStart() {
  tween::MoveAnchored(GetNode(), {0, 20}, 2).Yoyo();
}

void Rotate::Bind(Binder& bind) {
  bind.Field("oneCircleTime", oneCircleTime).Field("isClockwise", isClockwise);
}

void Rotate::OnStart() {
  tween::Turn(GetNode(), {0, 0, isClockwise ? -360 : 360}, oneCircleTime).Eased(Ease::Linear).Loops(kForever);
}

void TasktrialAni::Bind(Binder& bind) {
  bind.Field("node", node).Field("time", time);
}

void TasktrialAni::OnEnable() {
  // The path loops for ever, so without this a second enabling would leave two tweens moving one
  // node. It comes before the empty check, so an empty list also stops an old run.
  tween::Kill(GetNode());
  if (node.empty()) return;
  GetNode().SetLocalPosition(node.front());
  tween::PathLocal(GetNode(), node, time, tween::PathShape::Straight).Eased(Ease::Linear).Loops(kForever);
}

}  // namespace torvane
