#pragma once

#include "economy/tools/panel_tool_shop2.h"

namespace torvane {

/// The older tool shop, which sells one at a time.
class PanelToolShop : public ToolShopPanel {
 public:
  /// Set before the panel is entered.
  static inline AppLocal<int> toolIndex;

  void Bind(Binder& bind) override;
  void OnEnter() override;
  void Buy();

 private:
  Ref<Label> priceText;
};

}  // namespace torvane
