/*
 * Keeps the player's progress and the records of each level in saved integers, while the level in
 * play and its score are plain members that start afresh with the object. Records of one kind
 * share a key and are told apart by the level's index. Changes to the score and new stars on the
 * frontier raise signals.
 */
#include "levels/level_data_manager.h"

#include "frame/state/saved_int.h"
#include "platform/system_porting.h"

namespace torvane {
namespace {

const SavedInt kOpenLevelCount("open_level_count", 1);
const SavedInt kLevelStar("LevelStar");
const SavedInt kLevelUnlock("LevelUnlock");
const SavedInt kStarCollected("level_star_collected_");
const SavedInt kPlayTimes("level_play_times");
const SavedInt kFailedTimes("level_failed_times");
const SavedInt kWinTimes("level_win_times");
const SavedInt kGameStartTimes("game_start_times");
const SavedInt kGameFailedTimes("game_failed_times");

}  // namespace

int LevelDataManager::OpenLevelsCount() const {
  return kOpenLevelCount.Get();
}

void LevelDataManager::SetOpenLevelsCount(int value) {
  kOpenLevelCount.Set(value);
}

void LevelDataManager::SetCurrentLevel(int value) {
  currentLevel = value;
  // Raises scoreChangeAction even if the score was 0 already, and does so before the platform side
  // learns of the level.
  SetCurrentScore(0);
  SystemPorting::SetCurrentLevel(value);
}

void LevelDataManager::SetCurrentScore(int value) {
  currentScore = value;
  scoreChangeAction->Raise();
}

int LevelDataManager::GameStartTimes() {
  return kGameStartTimes.Get();
}

void LevelDataManager::SetGameStartTimes(int value) {
  kGameStartTimes.Set(value);
}

int LevelDataManager::GameFailedTimes() {
  return kGameFailedTimes.Get();
}

void LevelDataManager::SetGameFailedTimes(int value) {
  kGameFailedTimes.Set(value);
}

void LevelDataManager::SaveFailed() {
  // The failure goes to the highest open level even while an earlier one is being replayed.
  kFailedTimes[OpenLevelsCount()].Add(1);
}

int LevelDataManager::GetFailedTimeFromLevel(int level) const {
  int sum = 0;
  // With level 5 the highest open, asking from 3 adds up levels 3 and 4; asking from 5 or above
  // gives 0. The sum stops at the integer limit instead of overflowing.
  for (const int end = OpenLevelsCount(); level < end; ++level)
    sum = SaturatingAdd(sum, kFailedTimes[level].Get());
  return sum;
}

int LevelDataManager::GetLevelStarCount(int level) const {
  return kLevelStar[level].Get();
}

void LevelDataManager::SetLevelStarCount(int level, int count) {
  // An equal or lower result ends here, so it neither raises the signal nor touches the next
  // level's flag.
  if (GetLevelStarCount(level) >= count) return;
  kLevelStar[level].Set(count);
  if (level >= OpenLevelsCount()) actionOpenLevelChanged.Raise();
  // Sets the next level's own flag and leaves the open level count as it is.
  SetLevelUnlock(level + 1, true);
}

void LevelDataManager::SetLevelUnlock(int levelIndex, bool isUnlock) {
  kLevelUnlock[levelIndex].SetFlag(isUnlock);
}

bool LevelDataManager::IsStarCollected(int levelIndex) const {
  return kStarCollected[levelIndex].IsSet();
}

void LevelDataManager::SetStarCollected(int levelIndex) {
  kStarCollected[levelIndex].SetFlag();
}

int LevelDataManager::GetLevelPlayTimes(int level) const {
  return kPlayTimes[level].Get();
}

void LevelDataManager::AddOneLevelPlayTimes(int level) {
  kPlayTimes[level].Add(1);
}

int LevelDataManager::GetLevelWinTimes(int level) const {
  return kWinTimes[level].Get();
}

void LevelDataManager::AddOneLevelWinTimes(int level) {
  kWinTimes[level].Add(1);
}

}  // namespace torvane
