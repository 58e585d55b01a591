/*
 * Turns queued window events into one frame's touches, and the primary touch into presses, drags
 * and releases on pointer targets. Step retires the last frame's touches, applies events until one
 * has to wait, and then runs Press, Drag and Release as the touch demands. `pressed` and
 * `draggable` carry a gesture from frame to frame.
 */
#include "engine/ui/input.h"

#include "engine/core/app_local.h"
#include "engine/core/guard.h"
#include "engine/scene/node.h"
#include "engine/scene/view.h"
#include "engine/ui/pointer_target.h"

namespace torvane {

TORVANE_COMPONENT(InputSwitch);

namespace {

/// How far a press may wander, in world units, and still be a tap inside a scroll view.
constexpr float kDragThreshold = 12 / kUnitsPerWorld;

// Climbs past targets that take no drags, so that a press on a button can still scroll the view
// around it.
PointerTarget* DragTargetOf(const Node* node) {
  PointerTarget* target = TargetOf(node);
  return !target || target->TakesDrags() ? target : DragTargetOf(target->GetNode().Parent());
}

}  // namespace

Input& Input::Current() {
  static AppLocal<Input> input;
  return *input;
}

Vec2 Input::PointerWorld() const {
  return View::Current().ToWorld(pointer);
}

const Touch* Input::Primary() const {
  const auto touch = std::ranges::find(touches, primaryId, &Touch::id);
  return hasPrimary && touch != touches.end() ? &*touch : nullptr;
}

void Input::Step() {
  // Asked before the erasing, since WentUp looks for the ended touch in the list.
  if (WentUp()) hasPrimary = false;
  std::erase_if(touches, [](const Touch& touch) { return touch.ended; });
  for (Touch& touch : touches) touch = {touch.id, touch.position, touch.start};
  back = false;
  while (!events.empty() && Apply(events.front())) events.pop_front();
  if (modal && std::exchange(back, false)) RunGuarded(modalBack);

  if (const Touch* touch = Primary()) {
    pointer = touch->position;
    RunGuarded([&] {
      if (touch->began) Press();
      Drag(*touch);
      if (touch->ended) Release();
    });
  }
}

bool Input::Apply(const Event& event) {
  // A second Back in one frame waits, and holds up all events behind it.
  if (event.kind == Event::Back) return !std::exchange(back, true);
  if (event.kind == Event::Wheel) {
    RunGuarded([&] { Scroll(event.pixel, event.notches); });
    return true;
  }
  const auto touch = std::ranges::find(touches, event.id, &Touch::id);
  if (touch == touches.end()) {
    if (event.kind != Event::Down) return true;
    // A finger that joins others never turns primary, even when the first one lifts.
    if (touches.empty()) {
      hasPrimary = true;
      primaryId = event.id;
    }
    touches.push_back({.id = event.id, .position = event.pixel, .start = event.pixel, .began = true});
    return true;
  }
  // Down and Up that arrive together are spread over two frames, so that polls see both.
  if (touch->began || touch->ended) return false;
  touch->delta += event.pixel - touch->position;
  touch->position = event.pixel;
  touch->ended = event.kind == Event::Up;
  return true;
}

void Input::Press() {
  const Node* node = NodeUnderPointer(PointerWorld());
  dragging = false;
  pressed = interfaceEnabled || modal ? TargetOf(node) : nullptr;
  draggable = interfaceEnabled ? DragTargetOf(node) : nullptr;
  if (pressed) pressed->OnPress(PointerWorld());
}

void Input::Drag(const Touch& touch) {
  if (!draggable || !draggable->IsLive() || !interfaceEnabled) return;
  const Vec2 start = View::Current().ToWorld(touch.start);
  if (!dragging && Length(PointerWorld() - start) > kDragThreshold) {
    dragging = true;
    if (pressed && pressed != draggable) std::exchange(pressed, nullptr)->OnRelease(false);
    // Starts where the finger went down, so the way to the threshold is not lost.
    draggable->OnDragBegin(start);
  }
  if (dragging) draggable->OnDrag(PointerWorld());
}

void Input::Release() {
  const Ref<PointerTarget> target = std::exchange(pressed, nullptr);
  const Ref<PointerTarget> dragged = std::exchange(draggable, nullptr);
  if (dragging && dragged) dragged->OnDragEnd();
  if (!target) return;
  // A tap needs the release to land on the target that was pressed; otherwise the target hears
  // false.
  target->OnRelease((interfaceEnabled || modal) && !dragging &&
                    TargetOf(NodeUnderPointer(PointerWorld())) == target.Get());
}

void Input::Scroll(Vec2 pixel, float notches) {
  if (!interfaceEnabled) return;
  if (PointerTarget* target = DragTargetOf(NodeUnderPointer(View::Current().ToWorld(pixel))))
    target->OnWheel(notches);
}

}  // namespace torvane
