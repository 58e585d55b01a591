/*
 * Binds the node that other code reaches through the Event singleton.
 */
#include "frame/decorations/event.h"

#include "engine/scene/binder.h"

namespace torvane {

TORVANE_COMPONENT(Event);

void Event::Bind(Binder& bind) {
  bind.Field("eventSystem", eventSystem);
}

}  // namespace torvane
