#pragma once

#include "economy/tools/tool_panel.h"
#include "engine/core/app_local.h"

namespace torvane {

/// What both tool shops do with a sale.
class ToolShopPanel : public ToolPanel {
 protected:
  /// Closes the shop and gives true if the sale was made. Too few coins open the coin shop.
  bool Sell(int tool, int count, int price);
};

/// Sells a tool for coins, in packs of 1, 3 and 10.
class PanelToolShop2 : public ToolShopPanel {
 public:
  /// Set before the panel is entered.
  static inline AppLocal<int> toolIndex;

  void Bind(Binder& bind) override;
  void OnEnter() override;
  void Buy(int index);

 private:
  std::vector<Ref<Label>> priceText;
};

}  // namespace torvane
