#pragma once

#include <vector>
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace torvane {

class Image;

/// A number of up to five digit pictures.
class ImageNum : public Component {
 public:
  void Bind(Binder& bind) override;
  /// A larger one shows its lower five digits.
  void SetNumber(int number);

  /// From the highest place to the units.
  std::vector<Ref<Image>> imageNums;

 private:
  std::vector<Sprite> spriteNums;
};

/// A centred row of digit pictures that flashes as it appears.
class Num_ShowScore : public Component {
 public:
  void Bind(Binder& bind) override;
  void ShowScore(int value, bool showLight);

  std::vector<Ref<Image>> image;

 private:
  std::vector<Sprite> sprite;
  float width = 1;
  Ref<Image> lightSprite;
};

}  // namespace torvane
