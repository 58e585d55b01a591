/*
 * Registers a marker component that has no behaviour of its own.
 */
#include "levels/home/right_items.h"

namespace torvane {

TORVANE_COMPONENT(RightItems);

}  // namespace torvane
