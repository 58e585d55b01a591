#include "engine/animation/animated.h"

#include <vector>

#include "engine/core/app_local.h"
#include "engine/core/guard.h"
#include "engine/scene/component.h"

namespace torvane {
namespace {

struct Entry {
  Ref<Component> component;
  Animated* animated;
};

AppLocal<std::vector<Entry>> entries;

}  // namespace

void Animated::StartAnimating(Component& self) {
  if (!std::exchange(listed, true)) entries->push_back({self, this});
}

void StepAnimations() {
  // Those that an event enables on the way are included, so that they are drawn in their first pose.
  for (size_t i = 0; i < entries->size(); ++i) {
    const Entry entry = (*entries)[i];
    if (!entry.component) continue;
    if (entry.component->IsLive()) {
      RunGuarded([&] { entry.animated->Animate(); });
    } else {
      entry.animated->listed = false;
      (*entries)[i].component = nullptr;
    }
  }
  std::erase_if(*entries, [](const Entry& entry) { return !entry.component; });
}

}  // namespace torvane
