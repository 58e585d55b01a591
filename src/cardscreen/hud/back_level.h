#pragma once

#include "engine/scene/component.h"

namespace torvane {

/// For a button that leaves the card table.
class BackLevel : public Component {
 public:
  void Bind(Binder& bind) override;
  void BackToLevelScene();
};

}  // namespace torvane
