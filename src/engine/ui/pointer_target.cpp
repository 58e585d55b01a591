/*
 * Finds what a press at a world point lands on. NodeUnderPointer() picks the frontmost node there,
 * and TargetOf() climbs from a node to the component that takes the press, so a picture inside a
 * target needs no handler of its own.
 */
#include "engine/ui/pointer_target.h"

#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/draw_order.h"
#include "engine/ui/graphic.h"

namespace torvane {

Rect PointerTarget::TouchArea() const {
  return GetNode().LocalRect();
}

void PointerTarget::OnArrange(DrawScope& scope) {
  scope.Add(*this);
}

Node* NodeUnderPointer(Vec2 point) {
  const std::vector<DrawItem> items = TappablesInOrder();
  for (auto item = items.rbegin(); item != items.rend(); ++item) {
    if ((item->graphic && !item->graphic->CatchesTaps()) || !item->clip.Contains(point)) continue;
    const Rect area = item->graphic ? item->graphic->Area() : item->target->TouchArea();
    // Areas are in the node's own space, so the point is brought there first. An item whose
    // transform gives no local point is passed over.
    const auto local = item->node->WorldTransform().Unproject(point);
    if (local && !area.Empty() && area.Contains(*local)) return item->node;
  }
  return nullptr;
}

PointerTarget* TargetOf(const Node* node) {
  // The whole chain is checked before a target is chosen, so a Group high above that is not
  // interactable blocks even a live target on the node itself.
  for (const Node* above = node; above; above = above->Parent()) {
    if (const auto* group = above->Get<Group>(); group && !group->Interactable()) return nullptr;
  }
  for (; node; node = node->Parent()) {
    if (auto* target = node->Get<PointerTarget>(); target && target->IsLive()) return target;
  }
  return nullptr;
}

}  // namespace torvane
