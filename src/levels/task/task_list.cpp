/*
 * Reads numbered task nodes from XML and words a task's goal and prize. The constructor keeps an
 * empty entry for each task that ReadTask rejects, so that the tasks after it keep their numbers.
 * Find answers null for such an entry, and Next relies on Find to step over it.
 */
#include "levels/task/task_list.h"

#include <limits>

#include "engine/app.h"
#include "engine/core/error.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/core/xml_file.h"
#include "localization/language_choice.h"
#include "localization/phrase.h"

namespace torvane {

namespace {

/// More would not fit an int as seconds.
constexpr int kMostMinutes = std::numeric_limits<int>::max() / 60;

/// By name or by value.
template <class E>
std::optional<E> ReadKind(std::string_view text) {
  // A number is first turned into its name, so both spellings end in the same lookup: "3" and
  // "CardA" give the same TaskType.
  if (const auto number = ParseNumber<int>(text)) text = EnumName(static_cast<E>(*number));
  return EnumFromName<E>(Trim(text));
}

std::optional<TimedTask> ReadTask(pugi::xml_node node) {
  const auto type = ReadKind<TaskType>(node.child_value("TaskType"));
  const auto bonusType = ReadKind<LevelBonusType>(node.child_value("BonusType"));
  const int minutes = ParseNumber<int>(node.child_value("Time")).value_or(0);
  const int count = ParseNumber<int>(node.child_value("Count")).value_or(0);
  const auto bonusValue = ParseNumber<int>(node.child_value("BonusValue"));
  // A missing or unreadable time or count has become 0 by now and fails here. The bonus value only
  // has to be a number, so 0 passes.
  if (!type || !bonusType || !bonusValue || count < 1 || minutes < 1 || minutes > kMostMinutes) return {};
  return TimedTask{*type, minutes, count, *bonusValue, *bonusType};
}

/// Unlike Phrase, by the saved language alone: English until one is saved, not the device's.
std::string Sentence(std::string_view phrase, int count) {
  const GameLanguage language = SavedGameLanguage().value_or(GameLanguage::English);
  return fmt::format(fmt::runtime(PhraseTexts(phrase)[Index(language)]), count);
}

}  // namespace

TaskList::TaskList(const std::string& name, std::string_view xml) {
  try {
    const XmlFile file(name, xml);
    if (file.Root().name() != std::string_view("TaskData")) throw Error("{}: the root is not TaskData", name);
    // The first missing number ends the list: after Task1 and Task2, a Task4 is not reached.
    // Rejected tasks count in the size too, so the loop moves on past them.
    while (const pugi::xml_node node = file.Root().child(fmt::format("Task{}", tasks.size() + 1).c_str())) {
      if (!tasks.emplace_back(ReadTask(node)))
        LogWarning("{}: a value of this task is missing or out of range", file.Where(node));
    }
  } catch (const Error& error) {
    LogWarning("{}", error.what());
  }
}

TaskList TaskList::Load(const std::string& file) {
  return TaskList(file, TryReadFile(AssetPath(file)).value_or(""));
}

const TimedTask* TaskList::Find(int index) const {
  return index >= 1 && index <= std::ssize(tasks) && tasks[index - 1] ? &*tasks[index - 1] : nullptr;
}

int TaskList::Next(int index) const {
  for (size_t tried = 0; tried < tasks.size(); ++tried) {
    // The last number and any outside the list lead to 1. From 2 of three tasks the tries are 3, 1
    // and 2, so a lone usable task follows itself.
    index = index >= 1 && index < std::ssize(tasks) ? index + 1 : 1;
    if (Find(index)) return index;
  }
  return 0;
}

std::string TaskSentence(TaskType type, int count) {
  constexpr std::array kPhrases = {"task_jacks",  "task_queens", "task_kings", "task_aces",
                                   "task_spades", "task_hearts", "task_clubs", "task_diamonds",
                                   "task_play",   "task_win",    "task_seeds"};
  return Sentence(kPhrases.at(Index(type)), count);
}

std::string BonusSentence(LevelBonusType type, int count) {
  // In the order of the slots, whatever the enumerators are called: Add5Card, at index 3, reads
  // the hammer phrase.
  constexpr std::array kPhrases = {
      "prize_coins",   "prize_lives",   "prize_joker",          "prize_hammer",    "prize_add_five",
      "prize_face_up", "prize_foresee", "prize_remove_barrier", "prize_fireworks", "prize_undo"};
  return Sentence(kPhrases.at(Index(type)), count);
}

}  // namespace torvane
