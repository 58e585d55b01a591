#pragma once

#include "engine/scene/component.h"

namespace torvane {

/// Destroys its node some seconds after it starts.
class AutoDestroy : public Component {
 public:
  void Bind(Binder& bind) override;
  void OnStart() override;

 private:
  float deleyDestroyTime = 0;
};

}  // namespace torvane
