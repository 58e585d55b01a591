#pragma once

#include "frame/singleton.h"

namespace torvane {

class Label;

/// Counts a text up from 0 to a score.
class ScoreAdd : public BaseSingleton<ScoreAdd> {
 public:
  /// Leaves a hidden text as it is.
  void StartAdding(Ref<Label> text, int endValue);

 private:
  static constexpr int change_speed = 51;

  Routine CountUp();

  Ref<Label> textScore;
  int max = 0;
  int result = 0;
};

}  // namespace torvane
