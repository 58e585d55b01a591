/*
 * Fits screen canvases to the interface and lets groups and clips adjust the scope they are
 * arranged in.
 */
#include "engine/ui/canvas.h"

#include "engine/scene/binder.h"
#include "engine/scene/view.h"
#include "engine/ui/draw_order.h"

namespace torvane {

TORVANE_COMPONENT(Canvas);
TORVANE_COMPONENT(Group);
TORVANE_COMPONENT(Clip);

void Canvas::SetScreen(bool value) {
  screen = value;
  FitScreen();
}

void Canvas::Bind(Binder& bind) {
  BindSorting(bind);
  bind.Property("screen", &Canvas::SetScreen);
}

void Canvas::FitScreen() {
  // Switching `screen` off leaves the last size and scale in place.
  if (!screen) return;
  Node& own = GetNode();
  const Vec2 size = View::Current().InterfaceSize();
  if (own.Size() != size) own.SetSize(size);
  // One that lies within another is in interface units already.
  bool nested = false;
  // Stops at the first screen canvas above; scaling again inside it would shrink the content
  // twice.
  for (const Node* above = own.Parent(); above && !nested; above = above->Parent()) {
    const Canvas* outer = above->Get<Canvas>();
    nested = outer && outer->screen;
  }
  const Vec3 scale(nested ? 1 : 1 / kUnitsPerWorld);
  if (own.LocalScale() != scale) own.SetLocalScale(scale);
}

void Group::Bind(Binder& bind) {
  bind.Field("alpha", alpha).Field("blocksTaps", blocksTaps);
}

void Group::OnArrange(DrawScope& scope) {
  // Multiplied in, so 0.5 on a scope already at 0.5 gives 0.25.
  scope.alpha *= Clamp01(alpha);
  // Can turn blocking off but never on again.
  scope.blocksTaps &= blocksTaps;
}

void Clip::OnArrange(DrawScope& scope) {
  scope.clip = scope.clip.Intersection(GetNode().WorldBounds());
  scope.belowClip = 0;
}

}  // namespace torvane
