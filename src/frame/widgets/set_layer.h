#pragma once

#include "engine/scene/component.h"
#include "engine/ui/sorting.h"

namespace torvane {

/// Puts all that is drawn below it on one sorting layer.
class SetLayer : public Component {
 public:
  void Bind(Binder& bind) override;
  void OnStart() override;
  void SetLayerIndex();

 private:
  SortingLayer layerName = SortingLayer::Default;
  int sortingOrder = 0;
};

}  // namespace torvane
