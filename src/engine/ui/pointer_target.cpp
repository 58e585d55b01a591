#include "engine/ui/pointer_target.h"

#include "engine/scene/node.h"

namespace torvane {

Rect PointerTarget::TouchArea() const {
  return GetNode().LocalRect();
}

Node* NodeUnderPointer(Vec2) {
  return nullptr;
}

PointerTarget* TargetOf(const Node* node) {
  for (; node; node = node->Parent()) {
    if (auto* target = node->Get<PointerTarget>(); target && target->IsLive()) return target;
  }
  return nullptr;
}

}  // namespace torvane
