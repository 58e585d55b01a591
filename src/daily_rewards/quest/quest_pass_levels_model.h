#pragma once

#include "frame/singleton.h"

namespace torvane {

/// The daily quest to pass ten levels. Its days are those of the app clock.
class QuestPassLevelsModel : public BaseSingleton<QuestPassLevelsModel> {
 public:
  /// Levels passed today. The first read of a day starts the count again.
  int IndexLevels();
  void SetIndexLevels(int value);
  bool IsSameDay() const;
  bool IsCollected() const;
  void SetCollected();
  /// Seconds until midnight.
  int GetDailyLeftTime() const;

  // The counters of two quests that are not on offer. They keep still until level 9 is reached.
  int PassLevels3() const;
  void SetPassLevels3(int value);
  int PassLevels10() const;
  void SetPassLevels10(int value);
};

}  // namespace torvane
