/*
 * Sells tools for coins in three pack sizes. Buy looks up the count and price for the tapped pack,
 * and Sell checks the stock and the coins, closes the panel, moves the goods and reports the sale.
 * Sell sits in the base class so that another tool shop can use it with its own prices.
 */
#include "economy/tools/panel_tool_shop2.h"

#include <fmt/core.h>

#include "engine/scene/binder.h"
#include "engine/ui/label.h"
#include "frame/shortcuts.h"
#include "frame/state/data_manager.h"
#include "localization/amount_text.h"
#include "platform/system_porting.h"

namespace torvane {
namespace {

constexpr std::array kToolCounts = {1, 3, 10};
// One row for each tool in the order of BoosterType, one column for each entry of kToolCounts.
// Tool 2 in the middle pack is 3 pieces for 180 coins.
constexpr std::array<std::array<int, kToolCounts.size()>, kToolCount> kToolPrices = {{{99, 280, 800},
                                                                                      {126, 330, 1000},
                                                                                      {70, 180, 560},
                                                                                      {80, 220, 640},
                                                                                      {50, 120, 400},
                                                                                      {200, 500, 1600},
                                                                                      {299, 800, 2400}}};

}  // namespace

bool ToolShopPanel::Sell(int tool, int count, int price) {
  PlayClick();
  // Tested before the price, so a player whose stock is full is not sent to the coin shop.
  if (DataManager::GetToolCount(tool) == DataManager::toolMax) return false;
  // Having exactly the price is enough. The shop stays open beneath the coin shop, since Close has
  // not run yet.
  if (DataManager::GetGoldCount() < price) {
    EnterPanel(PanelType::GoldShop);
    return false;
  }
  Close();
  DataManager::ChangeToolCount(tool, count);
  DataManager::ChangeGoldCount(-price);
  // Tools are numbered from 1 in the report: 3 pieces of tool 2 are sent as "BuyTool3_3".
  SystemPorting::SendStatisticsToAndroid(fmt::format("BuyTool{}_{}", tool + 1, count));
  return true;
}

TORVANE_COMPONENT(PanelToolShop2);

void PanelToolShop2::Bind(Binder& bind) {
  ToolPanel::Bind(bind);
  bind.Field("priceText", priceText).Handler("Buy", &PanelToolShop2::Buy);
}

void PanelToolShop2::OnEnter() {
  ShowTool(toolIndex);
  // The labels must follow the order of the packs, and more than three of them would make at()
  // throw.
  for (size_t i = 0; i < priceText.size(); ++i)
    priceText[i]->SetText(AmountText(kToolPrices.at(*toolIndex).at(i)));
  PanelBase::OnEnter();
}

void PanelToolShop2::Buy(int index) {
  const int count = kToolCounts.at(index);
  // A refused sale must not be reported as an exchange.
  if (Sell(toolIndex, count, kToolPrices.at(*toolIndex).at(index))) {
    SystemPorting::OnExchange(fmt::format("tool{}", *toolIndex + 1), count);
  }
}

}  // namespace torvane
