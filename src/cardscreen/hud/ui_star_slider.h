#pragma once

#include <vector>
#include "engine/scene/component.h"

namespace torvane {

class Image;

/// The bar that fills with the score. It saves each star as it lands, however the level ends.
class UI_StarSlider : public Component {
 public:
  void Bind(Binder& bind) override;
  void OnEnable() override;

  void Initialize() { ResetData(); }
  void ResetData();
  void ShowSlider(int currentSocre);

 private:
  void ShowLight(float fillAmount);
  void ShowStar(float fillAmount);
  Routine StarAni(int index);

  std::vector<Ref<Node>> star;
  std::vector<Ref<Node>> effect;
  std::vector<Ref<Node>> trial;
  Ref<Image> slider;
  Ref<Node> sliderLight;
  Ref<Node> startPos;
  Ref<Node> endPos;
};

}  // namespace torvane
