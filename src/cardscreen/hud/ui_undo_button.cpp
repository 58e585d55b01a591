/*
 * Takes back a move on a tap, paid from the undo stock while there is any and in gold after that.
 * UnDo settles the way of payment first, asks the table to undo, charges only on success and then
 * redraws stock and price through ShowCount.
 */
#include "cardscreen/hud/ui_undo_button.h"

#include "cardscreen/tips/tip_manager.h"
#include "cardtable/game_manager.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "frame/shortcuts.h"
#include "frame/state/data_manager.h"
#include "frame/state/saved_int.h"
#include "localization/amount_text.h"
#include "platform/system_porting.h"

namespace torvane {
namespace {

constexpr int kFirstPrice = 60;
constexpr int kPriceStep = 30;
constexpr std::string_view kItemName = "tool8";
const SavedInt kHasShowTip("has_show_undo_tip");

}  // namespace

TORVANE_COMPONENT(UI_UnDoButton);

bool UI_UnDoButton::HasShowTip() {
  return kHasShowTip.IsSet();
}

void UI_UnDoButton::SetHasShowTip(bool value) {
  kHasShowTip.SetFlag(value);
}

void UI_UnDoButton::Bind(Binder& bind) {
  bind.Field("count", count)
      .Field("countText", countText)
      .Field("price", price)
      .Field("priceText", priceText);
  bind.Handler("UnDo", &UI_UnDoButton::UnDo);
}

// Enabling the button also comes here, so the price falls back to 60 each time.
void UI_UnDoButton::Initialize() {
  unDoPrice = kFirstPrice;
  ShowCount();
  CloseUnDo();
}

void UI_UnDoButton::ShowCount() {
  const int stock = DataManager::GetUnDoCount();
  count->SetActive(stock > 0);
  price->SetActive(stock <= 0);
  countText->SetText(std::to_string(stock));
  priceText->SetText(AmountText(unDoPrice));
}

void UI_UnDoButton::Tint(Color color) {
  for (Image* image : GetNode().GetAllBelow<Image>()) image->SetColor(color);
}

void UI_UnDoButton::UnDo() {
  if (!GameManager::Instance().IsPlaying()) return;
  if (!HasShowTip()) {
    SetHasShowTip(true);
    TipManager::Instance().HideUndoTip();
  }

  // Kept for the whole call, because the charge below changes the stock it is read from.
  const bool paid = DataManager::GetUnDoCount() <= 0;
  if (paid && DataManager::GetGoldCount() < unDoPrice) {
    PlayClick();
    return EnterPanel(PanelType::GoldShop);
  }
  // A refused undo leaves stock, gold and price untouched.
  if (!GameManager::Instance().UnDo()) return;

  SystemPorting::SendStatisticsToAndroid("UnDo");
  PlayClick();
  if (paid) {
    DataManager::ChangeGoldCount(-unDoPrice);
    // Raised after the charge, so successive paid undos cost 60, 90 and 120.
    unDoPrice += kPriceStep;
    SystemPorting::OnExchange(kItemName, 1);
  } else {
    DataManager::ChangeUnDoCount(-1);
  }
  ShowCount();
  SystemPorting::OnUse(kItemName, 1);
}

}  // namespace torvane
