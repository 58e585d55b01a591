#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace torvane {

class LevelButton;

/// One of the three stretches that together make a period of the path.
class MapSlice : public Component {
 public:
  static constexpr int totalLevelButtonCount = 48;

  void Bind(Binder& bind) override;
  /// Numbers the buttons for that period.
  void SetMapSlice(int index);

  /// From the bottom up.
  std::vector<Ref<LevelButton>> levelButton;

 private:
  /// The level of the first button in period 0.
  int startIndex = 1;
};

}  // namespace torvane
