#pragma once

#include <vector>

#include "frame/panels/panel_base.h"

namespace torvane {

class Button;
class Label;

/// The three tasks of the day, and their coins.
class PanelDailyTask : public PanelBase {
 public:
  /// Tools used today. It stops rising at the task's target, and once the reward has been claimed.
  static int Bonus3Times();
  static void SetBonus3Times(int value);

  void Bind(Binder& bind) override;
  void OnEnter() override;

 private:
  void ShowTask();
  void Collect(int index);

  std::vector<Ref<Label>> sliderText;
  std::vector<Ref<Image>> sliderImage;
  std::vector<Ref<Button>> collectButton;
  std::vector<Ref<Node>> mark;
  Ref<Label> textLongRun;
};

}  // namespace torvane
