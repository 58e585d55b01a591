/*
 * Turns presses and releases into handler calls and a scale animation. OnPress sets `held` and
 * starts Dip, which watches that flag frame by frame and springs back once OnRelease clears it.
 */
#include "engine/ui/button.h"

#include "engine/time/frame_time.h"

namespace torvane {

TORVANE_COMPONENT(Button);

namespace {

constexpr float kSmallestTouchArea = 88;
constexpr float kPressTime = 0.07f;
constexpr float kSpringTime = 0.16f;

void RunAll(const std::vector<Action>& actions) {
  for (const Action& action : actions) action();
}

}  // namespace

void Button::Bind(Binder& bind) {
  bind.Field("onTap", onTap).Field("onPress", onPress).Field("onRelease", onRelease);
  bind.Field("interactable", interactable).Field("pressScale", pressScale);
}

void Button::OnDisable() {
  // A stopped Dip never reaches its last line, so the scale is reset here.
  dip.Stop();
  GetNode().SetAccentScale(1);
}

Rect Button::TouchArea() const {
  const Rect own = GetNode().LocalRect();
  // A node of 40 by 120 gets an area of 88 by 120.
  return own.Union({own.Centre() - kSmallestTouchArea / 2, own.Centre() + kSmallestTouchArea / 2});
}

void Button::OnPress(Vec2) {
  if (!interactable) return;
  held = true;
  dip.Stop();
  if (pressScale != 1) dip = StartRoutine(Dip());
  RunAll(onPress);
}

void Button::OnRelease(bool wasTapped) {
  if (!std::exchange(held, false)) return;
  RunAll(onRelease);
  // Asked again, as a release handler may have just switched the button off.
  if (!wasTapped || !interactable) return;
  RunAll(onTap);
  tapped.Raise();
}

Routine Button::Dip() {
  float depth = 0;
  while (held) {
    depth = std::min(depth + FrameTime() / kPressTime, 1.0f);
    GetNode().SetAccentScale(Lerp(1.0f, pressScale, depth));
    co_await NextFrame();
  }
  for (float t = 0; t < 1; t += FrameTime() / kSpringTime) {
    // Starts from the depth reached, passes rest at a third of the time, overshoots, and settles
    // at 1.
    GetNode().SetAccentScale(Lerp(1.0f, pressScale, depth * (1 - t) * std::cos(t * 1.5f * kPi)));
    co_await NextFrame();
  }
  GetNode().SetAccentScale(1);
}

}  // namespace torvane
