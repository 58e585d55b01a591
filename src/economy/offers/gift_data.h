#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/enum.h"

namespace torvane {

TORVANE_ENUM(GiftType, StarterPack = 1, ProgressBooster, ExtraCoins, FireworkBlast, LivesBundle, SeasonGift,
             JokerPack);

/// A condition for offering a pack. For PassCount and FailCount the value is level * 100 + count.
TORVANE_ENUM(TriggerType, LuncherCount, PassCount, FailCount, GoldLessThan, LifeLessThan, UnlockLevel,
             ToolFireworkCount, HaveBoughtGold, ExitGoldShop);

/// The offer configuration, data/GiftData.xml. DataManager::FixedData holds the one in use.
class GiftData {
 public:
  struct GiftPackData {
    GiftType giftType = GiftType::StarterPack;
    /// One or more prices, separated by commas.
    std::string price;
    int time = 0;
    std::vector<int> bonus;
    /// Alternatives, the last one written first; each holds when all of its conditions do.
    std::vector<std::vector<int>> triggerValues;
    std::vector<std::vector<TriggerType>> triggerTypes;
  };

  struct PiggyBankData {
    std::string price;
    int fullCount = 0;
    int canBuyCount = 0;
    /// The levels at which it is announced.
    std::vector<int> trigger;
  };

  struct CollectCardBonus {
    int showLevel = 0;
    int reduceCardCountLevel = 0;
    /// The size of the card-bonus meter, in percent of the table cards.
    int canBonusCount = 0;
  };

  /// Reads the installed file. Both throw an Error that says where something is missing or malformed.
  void Init();
  void Parse(std::string_view xml);

  /// The starter pack for a value that is no member.
  const GiftPackData& Pack(GiftType type) const;

  GiftPackData starterPack;
  GiftPackData progressBooster;
  GiftPackData extraCoins;
  GiftPackData fireworkBlast;
  GiftPackData livesBundle;
  GiftPackData seasonGift;
  GiftPackData jokerPack;
  PiggyBankData piggyBankData;
  CollectCardBonus collectCardBonus;
};

}  // namespace torvane
