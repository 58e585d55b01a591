/*
 * Binds a booster's picture nodes as an optional field.
 */
#include "economy/tools/booster_item_images.h"

#include "engine/scene/binder.h"

namespace torvane {

TORVANE_COMPONENT(BooterItemImages);

void BooterItemImages::Bind(Binder& bind) {
  bind.Optional("objItems", objItems);
}

}  // namespace torvane
