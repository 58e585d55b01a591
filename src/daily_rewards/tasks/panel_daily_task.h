#pragma once

namespace torvane {

class PanelDailyTask {
 public:
  /// Tools used today. It stops rising at the task's target, and once the reward has been claimed.
  static int Bonus3Times();
  static void SetBonus3Times(int value);
};

}  // namespace torvane
