#pragma once

#include <string>

#include "engine/core/signal.h"
#include "farm/big_num.h"
#include "frame/singleton.h"

namespace torvane {

/// The player's seeds. The game uses one cash type, one building and no prestige: all three stay 0.
class IdleFarmModel : public BaseSingleton<IdleFarmModel> {
 public:
  /// The farm takes part in the game from this many reached levels.
  static constexpr int OpenLevel = 10;

  Signal<> cashChangeAction;
  Signal<> actionCashTypeChanged;

  BigNum GetCash(int type) const;
  BigNum GetCurrentCash() const { return GetCash(GetCurrentCashType()); }
  /// Refuses a result below 0.
  bool ChangeCash(int type, BigNum delta);
  bool SpendCash(int cashType, BigNum count) { return ChangeCash(cashType, BigNum() - count); }
  bool SpendCurrentCash(BigNum count) { return SpendCash(GetCurrentCashType(), count); }

  void SetIdleCash(int cashType, int building, BigNum idleCash);
  BigNum GetIdleCash(int cashType, int building) const;
  BigNum GetOutputCash(int cashType, int building) const;

  int GetCurrentCashType() const;
  int GetCurrentBuilding() const;
  int GetCurrentPrestige() const { return GetBuidingPrestige(GetCurrentCashType(), GetCurrentBuilding()); }
  /// What every saved key of a farmland carries: "0_0_0".
  std::string GetPrefsAddString() const;

  // Dormant: further cash types and buildings, prestige, and timed barriers.

  void SetCurrentCashType(int index);
  void SetCurrentBuilding(int index);
  void SetCurrentPrestige(int prestige) {
    SetBuidingPrestige(GetCurrentCashType(), GetCurrentBuilding(), prestige);
  }
  int GetBuidingPrestige(int cashType, int building) const;
  void SetBuidingPrestige(int cashType, int building, int prestige);
  /// These three give -1 where there is no such prestige level.
  int GetBuidingPrestigeTimes(int cashType, int building) const;
  int GetBuidingNextPrestigeTimes(int cashType, int building) const;
  int GetBuidingPrevPrestigeTimes(int cashType, int building) const;
  /// Empty where there is no further prestige to buy.
  std::string GetBuidingPrestigeCashString(int cashType, int building) const;
  bool IsPrestigeCoinsAdded(int cashType, int building, int prestige) const;
  void SetPrestigeCoinsAdded(int cashType, int building, int prestige);

  int GetBarrierStatus(int index) const;
  void SetBarrierStatus(int index, int status);
  /// In seconds.
  float GetUnblockTotalTime(int index) const;
  int GetUnblockLeftTime(int index) const;
  void StartUnblockTime(int index);
  void SubtractUnblockTime30m(int index);
  void SubtractAllUnblockTime(int index);
};

}  // namespace torvane
