#pragma once

#include <optional>
#include <vector>

#include "farm/big_num.h"
#include "farm/boosters/booster_data_manager.h"
#include "frame/panels/ui_base_panel.h"

namespace torvane {

class ActiveBoosterItem;
class Label;

/// The booster shop: what runs, what the player holds, and what coins can buy.
class UIBooster : public UIBasePanel {
 public:
  /// Raised when a booster has been used.
  static inline AppLocal<Signal<>> actionBoosterChanged;

  /// Any 2x booster counts.
  static bool HasUsedFreeBoost();

  void Bind(Binder& bind) override;
  void OnEnter() override;
  void RefreshContent() override;

  void OnButtonBoosterBuyTaped(int index);
  /// 0 to 55 are the boosters, by kind and then duration; 101 to 104 are the cash items.
  void OnButtonUseTaped(int index);
  void AddActiveItemToGridLayout(BOOSTER_TYPE type);

 private:
  void RefreshInventory();
  void RefreshCashValues();
  void RefreshRunning();
  void UseBooster(BOOSTER_TYPE type, BOOSTER_TIME time);
  void UseCashItem(int item);
  BigNum CashValue(int item) const;

  std::vector<Ref<Label>> textCost;
  Ref<Node> gameObjectInventory;
  std::vector<Ref<Node>> inventoryBoosterItems;
  std::vector<Ref<Label>> textInventoryLeft;
  std::vector<Ref<Node>> inventoryCashItems;
  std::vector<Ref<Label>> textInventoryCashLeft;
  /// The values of the four cash items in the inventory, and of the two on sale.
  std::vector<Ref<Label>> textCashItemValues;
  std::vector<Ref<Label>> textCashOfferValues;
  Ref<Node> activeSection;
  Ref<Node> activeGridViewTransform;
  std::vector<Ref<ActiveBoosterItem>> activeBoosters;
  Ref<Label> totolTimes;
  Ref<Node> objectFingerBuy;
  Ref<Node> objectFingerUse;
  /// As of the last refresh, so that an item pays what its label said.
  std::optional<BigNum> oneDayCash;
};

}  // namespace torvane
