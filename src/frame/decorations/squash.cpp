/*
 * Two one-shot scale effects, each ending at scale 1 so that it can be played again.
 */
#include "frame/decorations/squash.h"

#include "engine/animation/tween.h"
#include "engine/scene/node.h"

namespace torvane {

void Squash(Node& button) {
  Sequence(button)
      .Append(tween::Scale(button, {1.08f, 0.96f, 1}, 0.2f))
      .Append(tween::Scale(button, {0.92f, 1.04f, 1}, 0.2f))
      .Append(tween::Scale(button, {1.064f, 0.96f, 1}, 0.15f))
      .Append(tween::Scale(button, {0.936f, 1.04f, 1}, 0.15f))
      .Append(tween::Scale(button, 1, 0.15f))
      .Decorative();
}

void Stamp(Node& mark, Ease ease) {
  // Stops a stamp still running, whose tween would otherwise pull against the new one from scale
  // 3.
  tween::Kill(mark);
  mark.SetLocalScale(3);
  tween::Scale(mark, 1, 0.3f).Eased(ease).Then(mark, [&mark] { tween::PunchScale(mark, Vec3(0.1f), 0.5f); });
}

}  // namespace torvane
