#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace torvane {

/// Decides how the mascot cheers after an early level.
inline constexpr std::string_view kWinAnimationTest = "test_win_ani";

/// Splits players into two groups for each named test, once per installation.
class ABTest {
 public:
  static bool HasTestInit(std::string_view testName);
  static void SetTestInit(std::string_view testName);
  /// The player's group, 1 or 2.
  static int GetTestParam(std::string_view testName);
};

/// An older test on the add-five-cards button, which only reports the group that tapped it.
class Add5ColorTest : public Component {
 public:
  void Bind(Binder& bind) override;
  void OnStart() override;
  void OnButtonTaped();
};

}  // namespace torvane
