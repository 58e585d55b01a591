#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/enum.h"
#include "engine/core/signal.h"
#include "frame/singleton.h"

namespace torvane {

/// What a slot of the pinball field pays.
TORVANE_ENUM(BonusType, Null, Common, Uncommon, Unusual, Rare, Legendary, Jackpot, Uncommon2);

/// End: the ball has landed and its prize is pending. Loading: idle. Playing: the ball is on its way.
TORVANE_ENUM(JackpotType, End, Loading, Playing);

/// All of the pinball jackpot that outlives its panel. The free plays go by the app clock; the likes and
/// the previous winner by the device's.
class JackpotModle : public BaseSingleton<JackpotModle> {
 public:
  static constexpr int validLevelCount = 10;
  static constexpr int dropGold = 35;
  static constexpr int JackpotFulllGoodCount = 5;
  /// The labels and amounts of the slots, from Common on.
  static constexpr std::array JackpotBonus = {"X1", "X1", "28", "X1", "X1", "Jackpot"};
  static constexpr std::array bonusCount = {1, 1, 28, 1, 1, 10000, 1};
  static constexpr std::array winnerName = {"Ada",  "Ben",  "Cleo", "Dara", "Eli",  "Finn", "Gus",  "Hana",
                                            "Ivy",  "Jon",  "Kai",  "Lena", "Milo", "Nora", "Omar", "Pia",
                                            "Quin", "Rosa", "Sam",  "Tess", "Uma",  "Vera", "Wren", "Xia",
                                            "Yuki", "Zoe",  "Arlo", "Bea",  "Cruz", "Dina"};

  /// Raised by every SetJackpotType, also one that changes nothing.
  Signal<> OnChnageJackpotType;
  Signal<> OnChangeFreeTimes;
  Signal<> OnChangeJackpotWinnerInformation;
  Signal<> OnPassOneSecond;
  /// The slot that the ball in play has landed on.
  BonusType bonusType = BonusType::Null;

  /// Whether the game is offered. The first time it is, the player gets two free plays.
  bool IsValid();
  bool GetFirstPlay() const;
  void SetFirstPlay(bool isFirst);

  // Free plays.
  int GetFreeCount() const;
  void ChangeFreeCount(int count);
  /// Seconds until the refill: 0 if it is due, negative if that cannot be told.
  int GetNextJackpotTime();
  void ChangeJackpotTime();
  void TimePassOneSeconds();

  // Drops.
  JackpotType GetJackpotType() const { return jackpotType; }
  void SetJackpotType(JackpotType value);
  BonusType GetJackpotBonusType() const;
  void ChangeJackpotBonusType(BonusType paid);
  int GetJackpotDropCount() const;
  /// Adds to the count.
  void SetJackpotDropCount(int count);

  // The like meter.
  int GetJackpotGoodCount() const;
  void ChangeJackpotGoodCount(int value);
  void SetJackpotGoodCount(int value);
  /// Starts a cooldown of that many hours.
  void ChangeJacpotGoodTime(int value);
  /// Seconds left of the cooldown; 0 or less once it is over.
  int GetJackpotGoodTime() const;

  // The previous winner.
  /// Whether the winner has been drawn since the last like.
  bool GetChangeInformation() const;
  void ChangeInformation(bool isChangeInformation);
  void ChangeJackpotPreviousWinner(int value, std::string_view name);
  /// -1 until one has been drawn.
  int GetJackpotWinnerIcon() const;
  std::string GetJackpotWinnerName() const;
  /// Dates the win a few minutes back.
  void SetJackpotWinnerTime();
  /// "4 min ago", in the player's language.
  std::string GetJackpotWinnerTime() const;

 private:
  JackpotType jackpotType = JackpotType::End;
  int lastNextTime = -1;
};

}  // namespace torvane
