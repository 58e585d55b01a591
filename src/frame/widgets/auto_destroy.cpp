/*
 * Schedules the destruction of its node at start; a time of 0 or less, the default included,
 * leaves the node alone.
 */
#include "frame/widgets/auto_destroy.h"

#include "engine/scene/binder.h"
#include "engine/scene/node.h"

namespace torvane {

TORVANE_COMPONENT(AutoDestroy);

void AutoDestroy::Bind(Binder& bind) {
  bind.Field("deleyDestroyTime", deleyDestroyTime);
}

void AutoDestroy::OnStart() {
  if (deleyDestroyTime > 0) GetNode().Destroy(deleyDestroyTime);
}

}  // namespace torvane
