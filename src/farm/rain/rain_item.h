#pragma once

#include "engine/scene/component.h"

namespace torvane {

class Label;

/// The farm's rain icon, and the rain itself while it lasts.
class RainItem : public Component {
 public:
  void Bind(Binder& bind) override;
  void OnWake() override;

  void RefreshContent();
  void OnButtonTaped();

 private:
  Ref<Label> textTime;
  Ref<Node> gameObjectRain;
  Ref<Node> gameObjectFinger;
};

}  // namespace torvane
