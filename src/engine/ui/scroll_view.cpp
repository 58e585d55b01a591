/*
 * Scrolls a content node without storing an offset: Offset() reads it back from the node's
 * position, and MoveTo() shifts the node by the difference. A drag moves the content at once and
 * records a velocity, while the wheel only changes the velocity. OnFrame() turns that velocity
 * into movement when no drag is on, with friction inside the range and a spring beyond it.
 */
#include "engine/ui/scroll_view.h"

#include "engine/scene/binder.h"
#include "engine/time/frame_time.h"

namespace torvane {

TORVANE_COMPONENT(ScrollView);

namespace {

/// Rates of exponential decay, per second.
constexpr float kFriction = 3;
constexpr float kSpring = 14;
constexpr float kRestSpeed = 8;
/// The share of a drag that the content follows beyond its ends.
constexpr float kOverdrag = 0.35f;
constexpr float kWheelStep = 140;
constexpr float kShortestThumb = 48;

}  // namespace

void ScrollView::Bind(Binder& bind) {
  bind.Field("content", content).Optional("thumb", thumb).Field("horizontal", horizontal);
}

void ScrollView::OnDisable() {
  dragging = false;
  StopMovement();
}

float ScrollView::Extent(const Node& node) const {
  return std::abs(Along(node.Size() * Vec2(node.LocalScale())));
}

float ScrollView::Range() const {
  return std::max(0.0f, Extent(*content) - std::abs(Along(GetNode().Size())));
}

float ScrollView::Offset() const {
  const auto leadingCorner = [](const Rect& rect) { return Vec2(rect.min.x, rect.max.y); };
  const Vec2 corner =
      Vec2(content->LocalPosition()) + leadingCorner(content->LocalRect()) * Vec2(content->LocalScale());
  return Along(corner - leadingCorner(GetNode().LocalRect()));
}

float ScrollView::Overshoot(float offset) const {
  return offset - std::clamp(offset, 0.0f, Range());
}

void ScrollView::MoveTo(float offset) {
  const float step = offset - Offset();
  if (step == 0) return;
  content->SetAnchoredPosition(content->AnchoredPosition() + (horizontal ? Vec2(-step, 0) : Vec2(0, step)));
  scrolled.Raise();
}

void ScrollView::SetOffset(float offset) {
  StopMovement();
  MoveTo(offset - Overshoot(offset));
}

void ScrollView::OnDragBegin(Vec2 point) {
  dragging = true;
  StopMovement();
  // Keeping the difference lets the content follow the pointer from where it was gripped instead
  // of jumping to it.
  grip = Offset() - Along(GetNode().ToLocal({point, 0}));
}

void ScrollView::OnDrag(Vec2 point) {
  const float wanted = grip + Along(GetNode().ToLocal({point, 0}));
  // With a range of 1000, a wanted offset of 1100 overshoots by 100 and becomes 1100 - 65 = 1035.
  const float offset = wanted - Overshoot(wanted) * (1 - kOverdrag);
  // This must come before MoveTo(), which changes Offset(). A frame time of 0 would divide by
  // zero.
  if (FrameTime() > 0) velocity = Lerp(velocity, (offset - Offset()) / FrameTime(), 0.4f);
  MoveTo(offset);
}

void ScrollView::OnWheel(float notches) {
  // Friction lets a speed v glide about v / kFriction in total, so inside the range one notch adds
  // about kWheelStep units of travel.
  velocity -= notches * kWheelStep * kFriction;
}

void ScrollView::OnFrame() {
  if (dragging) return;
  const float offset = Offset() + velocity * FrameTime();
  const float overshoot = Overshoot(offset);
  if (velocity == 0 && std::abs(overshoot) < 0.05f) return;
  velocity *= std::exp(-(overshoot == 0 ? kFriction : 2 * kSpring) * FrameTime());
  if (std::abs(velocity) < kRestSpeed) StopMovement();
  MoveTo(offset - overshoot * (1 - std::exp(-kSpring * FrameTime())));
}

void ScrollView::OnLayout() {
  if (!thumb) return;
  thumb->SetActive(Range() > 0);
  if (Range() <= 0) return;
  const int axis = horizontal ? 0 : 1;
  const float track = thumb->Parent()->Size()[axis];
  Vec2 size = thumb->Size();
  // The thumb takes the visible share of the track: content of 2000 in a view of 500 on a track of
  // 400 gives 400 * (1 - 1500 / 2000) = 100. The return above keeps a Range() of 0 out of the
  // divisions.
  size[axis] = std::max(kShortestThumb, track * (1 - Range() / Extent(*content)));
  thumb->SetSize(size);
  const float travel = (Clamp01(Offset() / Range()) - 0.5f) * (track - size[axis]);
  thumb->SetAnchoredPosition(horizontal ? Vec2(travel, 0) : Vec2(0, -travel));
}

}  // namespace torvane
