#pragma once

#include <cstdint>

#include "frame/singleton.h"

namespace torvane {

/// Lives, their regeneration, unlimited lives and the jackpot's spare lives.
class LivesModel : public BaseSingleton<LivesModel> {
 public:
  static constexpr int kSecondsPerLife = 1800;
  /// The highest maximum that can be bought.
  static constexpr int maxLivesLimited = 8;

  /// Grants the lives that came back while the game was closed.
  LivesModel();

  int MaxLives() const { return maxLives; }
  void SetMaxLives(int value);
  int CurrentLives() const { return currentLives; }
  int BonusLives() const;
  void SetBonusLives(int value);
  /// Whether a level may be started.
  bool CanPlay() const { return currentLives > 0 || GetUnlimitedLeftTime() > 0; }
  int SecondsToNextLife() const { return kSecondsPerLife - passedSeconds; }

  void AddLives(int lives);
  /// Also fills the lives.
  void AddMaxLives();
  /// False, with nothing spent, without a life or during unlimited lives.
  bool SubtracALife();

  int GetUnlimitedLeftTime() const;
  void AddUnlimitedLivesTime(int seconds);

  /// Counts one second toward the next life. The lives counter is the only caller.
  void TimePassOneSeconds();

  std::int64_t GetLivesLastUsedTime() const;
  std::int64_t GetUnlimitedEndTime() const;

 private:
  static constexpr int kStopped = -1;

  void SetCurrentLives(int value);
  void GrantWholePeriods();

  int maxLives = 0;
  int currentLives = 0;
  /// Counted toward the next life.
  int passedSeconds = kStopped;
};

}  // namespace torvane
