#pragma once

#include "engine/scene/component.h"

namespace torvane {

/// Marks a tool's button as new, from the unlock until it is tapped or its screen is left.
class BoosterGuide : public Component {
 public:
  void Bind(Binder& bind) override;
  void OnEnable() override;
  void OnDisable() override;

  bool IsGuideFinish() const;
  void SetGuideFinish(bool value);
  void RefreshContent();
  void OnButtonTaped();

 private:
  int index = 0;
  Ref<Node> objContent;
};

}  // namespace torvane
