/*
 * Shows and sells one unit of the tool chosen by toolIndex, taking the price for both the label
 * and the sale from one table.
 */
#include "economy/legacy/panel_tool_shop.h"

#include <array>

#include "engine/scene/binder.h"
#include "engine/ui/label.h"
#include "localization/amount_text.h"

namespace torvane {
namespace {

// Indexed by toolIndex, so the order matters; at() throws for an index outside 0 to 6.
constexpr std::array kToolPrices = {99, 126, 70, 60, 50, 90, 299};

}  // namespace

TORVANE_COMPONENT(PanelToolShop);

void PanelToolShop::Bind(Binder& bind) {
  ToolPanel::Bind(bind);
  bind.Field("priceText", priceText).Handler("Buy", &PanelToolShop::Buy);
}

void PanelToolShop::OnEnter() {
  ShowTool(toolIndex);
  priceText->SetText(AmountText(kToolPrices.at(*toolIndex)));
  PanelBase::OnEnter();
}

void PanelToolShop::Buy() {
  Sell(toolIndex, 1, kToolPrices.at(*toolIndex));
}

}  // namespace torvane
