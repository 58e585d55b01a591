#pragma once

#include <vector>

#include "engine/ui/image.h"

namespace torvane {

/// Swaps the backdrop on the one squat screen that has its own.
class SetBG : public Component {
 public:
  void Bind(Binder& bind) override;
  void OnStart() override;

 private:
  Ref<Image> bgImage;
  std::vector<Sprite> bgSprite;
};

/// Keeps the width of the world on screens taller than 16:9.
class SetSize : public Component {
 public:
  void OnWake() override;
};

}  // namespace torvane
