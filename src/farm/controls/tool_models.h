#pragma once

#include "engine/core/enum.h"
#include "engine/core/signal.h"
#include "frame/singleton.h"

namespace torvane {

/// The number on the sickle button. Harvesting spends nothing.
class SickleItemModel : public BaseSingleton<SickleItemModel> {
 public:
  Signal<> actionChanged;

  int Count() const;
  void SetCount(int value);
};

class ShovelItemModel : public BaseSingleton<ShovelItemModel> {
 public:
  Signal<> actionCheckChanged;
  Signal<> actionCountChanged;

  /// While it is, the lands show their upgrades. Off at every launch.
  bool IsChecked() const { return isChecked; }
  void SetChecked(bool value);
  /// Falls by one for each level bought, below 0 too; no upgrade asks for shovels.
  int Count() const;
  void SetCount(int value);

 private:
  bool isChecked = false;
};

/// The gold cards, as the farm spends them on lands.
class PickItemModel : public BaseSingleton<PickItemModel> {
 public:
  /// Raised by every change of the gold cards, whoever makes it.
  Signal<> actionChanged;

  int Count() const;
  void SetCount(int value);
};

TORVANE_ENUM(UpgradeSteps, Upgrade1, Upgrade10, UpgradeMax);

/// How many levels an upgrade buys.
class UpgradeTimesModel : public BaseSingleton<UpgradeTimesModel> {
 public:
  /// Raised by ChangeSteps only.
  Signal<> actionStepsChanged;

  UpgradeSteps Steps() const;
  void SetSteps(UpgradeSteps value);
  void ChangeSteps();
};

}  // namespace torvane
