#pragma once

#include <array>

#include "engine/core/enum.h"
#include "engine/core/signal.h"
#include "frame/singleton.h"

namespace torvane {

TORVANE_ENUM(PiggyStatus, NotReady, NewPiggy, CanNotBuy, ReadyToBuy, Full);

/// Six piggy banks in turn. Stars fill each with gems, which a purchase pays out as coins.
class PiggyBankModel : public BaseSingleton<PiggyBankModel> {
 public:
  static constexpr int maxGems = 500;
  /// A piggy can be bought above this.
  static constexpr int minBuyGems = 250;
  static constexpr std::array openLevels = {25, 50, 80, 130, 172, 210};
  /// For a level's first, second and third star.
  static constexpr std::array starGems = {10, 20, 40};

  Signal<> changeAction;

  PiggyStatus GetStatus() const;
  /// What the status would be with that many gems in the current piggy.
  PiggyStatus StatusWith(int gems) const;
  bool IsFull() const { return GetStatus() == PiggyStatus::Full; }
  bool CanBuy() const { return GetStatus() >= PiggyStatus::ReadyToBuy; }
  /// The player has been shown the current piggy; only then does it take coins.
  bool IsSaving() const { return GetStatus() >= PiggyStatus::CanNotBuy; }

  int CurrentGems() const;
  void SetCurrentGems(int value);
  int PiggyIndex() const;
  void SetPiggyIndex(int value);

  /// False if the piggy is full already.
  bool AddGems(int gems);
  /// Adds gems that the views leave out until ShowGems is told of them, and says how many the piggy took.
  int AddUnshownGems(int gems);
  /// Shows that many of the gems added unshown; maxGems shows them all.
  void ShowGems(int gems);
  /// The gems that the views show: all but those added unshown.
  int ShownGems() const { return CurrentGems() - unshownGems; }
  PiggyStatus ShownStatus() const { return StatusWith(ShownGems()); }
  void SetPiggyBought();
  void SetNewReaded();

 private:
  int unshownGems = 0;
};

}  // namespace torvane
