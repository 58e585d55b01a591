#pragma once

#include "engine/scene/component.h"

namespace torvane {

/// The two buttons of the older title screen.
class MainScene : public Component {
 public:
  void Bind(Binder& bind) override;
  void PlayGame();
  void MoreGame();
};

}  // namespace torvane
