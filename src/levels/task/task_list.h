#pragma once

#include <optional>
#include <string>
#include <vector>

#include "levels/task_type.h"

namespace torvane {

/// The BonusVector slot that a task pays. These are the data file's names, and from Add5Card to
/// RemoveAllBlockers they are not those of the tools in the slots.
TORVANE_ENUM(LevelBonusType, Gold, Life, Joker, Add5Card, Hammer, Rocket, CardsFaceup, SeeNextCard,
             RemoveAllBlockers, Undo);

inline constexpr char kTaskFile[] = "data/TaskData.xml";

struct TimedTask {
  TaskType type = TaskType::CardA;
  int minutes = 0;
  int count = 1;
  int bonusValue = 0;
  LevelBonusType bonusType = LevelBonusType::Gold;
};

/// The cycle of timed tasks, numbered from 1. A faulty task is logged and passed over.
class TaskList {
 public:
  TaskList() = default;
  /// A text that is no task list gives an empty one.
  TaskList(const std::string& name, std::string_view xml);

  /// The list in that asset; an empty one if it cannot be read.
  static TaskList Load(const std::string& file = kTaskFile);

  /// Null if that number has no usable task.
  const TimedTask* Find(int index) const;
  /// The usable task that follows that number, round the cycle; 0 if there is none at all.
  int Next(int index) const;

 private:
  std::vector<std::optional<TimedTask>> tasks;
};

// In the saved language, or else in English.
std::string TaskSentence(TaskType type, int count);
std::string BonusSentence(LevelBonusType type, int count);

}  // namespace torvane
