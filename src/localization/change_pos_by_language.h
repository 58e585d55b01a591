#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace torvane {

/// Moves its node to a place that depends on the language.
class ChangePosByLanguage : public Component {
 public:
  void Bind(Binder& bind) override;
  void OnBuilt() override;
  void OnStart() override;
  void ChangePos();

  /// Local positions for the languages from English to Russian. A later one takes the place of the device's
  /// language, or else the English one.
  std::vector<Vec3> pos;
};

}  // namespace torvane
