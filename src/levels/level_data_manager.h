#pragma once

#include "cardtable/rules/level_list.h"
#include "engine/core/signal.h"
#include "frame/singleton.h"

namespace torvane {

/// How far the player has come, the level in play, and each level's records.
class LevelDataManager : public BaseSingleton<LevelDataManager> {
 public:
  static constexpr int levelIndexMax = kLevelCount;

  static inline AppLocal<Signal<>> scoreChangeAction;
  /// Progress has moved on. SetOpenLevelsCount itself does not raise it.
  Signal<> actionOpenLevelChanged;

  /// The highest level that the player may start.
  int OpenLevelsCount() const;
  void SetOpenLevelsCount(int value);

  int CurrentLevel() const { return currentLevel; }
  /// Resets the score and tells the platform side, also when the level stays the same.
  void SetCurrentLevel(int value);
  int CurrentScore() const { return currentScore; }
  void SetCurrentScore(int value);

  static int GameStartTimes();
  static void SetGameStartTimes(int value);
  static int GameFailedTimes();
  static void SetGameFailedTimes(int value);

  /// Counts a failure against the highest open level.
  void SaveFailed();
  /// The failures from that level up to the one below the highest open level.
  int GetFailedTimeFromLevel(int level) const;

  int GetLevelStarCount(int level) const;
  /// Never lowers them.
  void SetLevelStarCount(int level, int count);
  void SetLevelUnlock(int levelIndex, bool isUnlock);
  /// Whether the level's stars have flown into the star chest.
  bool IsStarCollected(int levelIndex) const;
  void SetStarCollected(int levelIndex);

  int GetLevelPlayTimes(int level) const;
  void AddOneLevelPlayTimes(int level);
  int GetLevelWinTimes(int level) const;
  void AddOneLevelWinTimes(int level);

 private:
  int currentLevel = 1;
  int currentScore = 0;
};

}  // namespace torvane
