#pragma once

#include "engine/scene/component.h"

namespace torvane {

/// Shows a hint on the first level only.
class GameGuide : public Component {
 public:
  void Bind(Binder& bind) override;
  void OnEnable() override;

 private:
  Ref<Node> objGuide1;
};

}  // namespace torvane
