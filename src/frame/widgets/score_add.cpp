/*
 * Counts up in a routine run by the label, in 51 steps.
 */
#include "frame/widgets/score_add.h"

#include "engine/ui/label.h"

namespace torvane {

void ScoreAdd::StartAdding(Ref<Label> text, int endValue) {
  textScore = text;
  max = endValue;
  text->StartRoutine(CountUp());
}

Routine ScoreAdd::CountUp() {
  constexpr float kStepTime = 0.015f;
  const int step = max / change_speed;
  result = 0;
  for (int i = 0; i < change_speed; ++i) {
    result += step;
    textScore->SetText(result);
    co_await Seconds(kStepTime);
  }
  // Whole-number steps fall short: 1000 / 51 is 19, which ends at 969.
  textScore->SetText(max);
}

}  // namespace torvane
