/*
 * Gives the sorting components below its node one layer and order, at start and whenever
 * SetLayerIndex is called.
 */
#include "frame/widgets/set_layer.h"

#include "engine/scene/binder.h"
#include "engine/scene/node.h"

namespace torvane {

TORVANE_COMPONENT(SetLayer);

void SetLayer::Bind(Binder& bind) {
  bind.Field("layerName", layerName).Field("sortingOrder", sortingOrder);
}

void SetLayer::OnStart() {
  SetLayerIndex();
}

void SetLayer::SetLayerIndex() {
  for (Component* component : GetNode().GetAllBelow<Component>()) {
    auto* sorting = dynamic_cast<Sorting*>(component);
    // Inactive components are skipped and keep their own sorting until another call.
    if (!sorting || !component->IsActive()) continue;
    sorting->SetLayer(layerName);
    sorting->SetOrder(sortingOrder);
  }
}

}  // namespace torvane
