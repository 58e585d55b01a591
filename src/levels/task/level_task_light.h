#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace torvane {

/// Runs a flip-book on its node's image, with a pause between runs.
class LevelTaskLight : public Component {
 public:
  void Bind(Binder& bind) override;
  void OnEnable() override { StartRoutine(Shine()); }

 private:
  Routine Shine();

  std::vector<Sprite> sprite;
  float time = 0.1f;
  float interval = 1;
};

}  // namespace torvane
