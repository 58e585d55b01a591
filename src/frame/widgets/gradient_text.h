#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace torvane {

/// Colours its label from top to bottom while it is enabled.
class GradientText : public Component {
 public:
  void Bind(Binder& bind) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Color colorTop{1, 0, 0, 1};
  Color colorBottom{0, 1, 0, 1};
  Color plainColor;
};

}  // namespace torvane
