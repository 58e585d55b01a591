/*
 * Runs the booster shop, which sells offers for coins, lists the stock and uses what is held.
 * Buying only adds to the counts in BoosterDataManager; using takes one out and then adds running
 * time or pays seeds. A tap that gets through ends in RefreshContent(), which rebuilds the display
 * from saved state. Labels, entries and handler indexes are matched by position, so the layout's
 * order must agree with the tables and enums here.
 */
#include "farm/boosters/ui_booster.h"

#include <algorithm>

#include "engine/layout/layout.h"
#include "engine/scene/binder.h"
#include "engine/time/date_time.h"
#include "engine/ui/label.h"
#include "farm/boosters/booster_widgets.h"
#include "farm/boosters/ware_house_boosters.h"
#include "farm/controls/seed_counters.h"
#include "farm/idle_farm_model.h"
#include "frame/shortcuts.h"
#include "frame/state/saved_int.h"
#include "localization/lang_if.h"
#include "platform/promotion/bottom_ads.h"

namespace torvane {
namespace {

using enum BOOSTER_TYPE;
using enum BOOSTER_TIME;

const SavedInt kBoughtFree("buy_free_boost");
const SavedInt kUsedFree("use_free_boost");

// Handler indexes from here on mean cash items. Timed entries take 0 to 55, for 8 kinds of 7
// durations.
constexpr int kFirstCashIndex = 101;
constexpr int kCashItems = 4;
constexpr int kYouBoughtText = 13;
constexpr int kIncomeForText = 14;

struct Offer {
  BOOSTER_TYPE type;
  BOOSTER_TIME time;
  UISuccessfullType picture;
  /// What stands around "income for" once it is bought.
  const char* before = "";
  const char* after = "";
};

// The row is also the index into boosterCosts, which sets the size. A cost added there without an
// offer here would compile and leave a zeroed row, which is a 2x booster for five minutes.
constexpr std::array<Offer, BoosterDataManager::boosterCosts.size()> kOffers{{
    {BOOSTER_2X, BOOSTER_TIME_1H, UISuccessfullType::Boost2x, "2x ", " 1h"},
    {BOOSTER_2X, BOOSTER_TIME_12H, UISuccessfullType::Boost2x, "2x ", " 12h"},
    {BOOSTER_4X, BOOSTER_TIME_7D, UISuccessfullType::Boost4x, "4x ", " 7d"},
    {BOOSTER_10X, BOOSTER_TIME_1H, UISuccessfullType::Boost10x, "10x ", " 1h"},
    {BOOSTER_10X, BOOSTER_TIME_12H, UISuccessfullType::Boost10x, "10x ", " 12h"},
    {BOOSTER_50X, BOOSTER_TIME_1H, UISuccessfullType::Boost50x, "50x ", " 1h"},
    {BOOSTER_CASH1, BOOSTER_TIME_NONE, UISuccessfullType::Seeds},
    {BOOSTER_CASH2, BOOSTER_TIME_NONE, UISuccessfullType::Seeds},
}};

int Price(int row) {
  // The first row costs nothing until it has been bought once, and then its listed price.
  return row == 0 && !kBoughtFree.IsSet() ? 0 : BoosterDataManager::boosterCosts.at(row);
}

BOOSTER_TYPE KindOfEntry(int entry) {
  // Entries run through the durations of one kind before the next kind: entry 9 is 9 / 7 = 1,
  // BOOSTER_4X, with 9 % 7 = 2, BOOSTER_TIME_1H.
  return static_cast<BOOSTER_TYPE>(entry / kBoosterDurations);
}

BOOSTER_TIME TimeOfEntry(int entry) {
  return static_cast<BOOSTER_TIME>(entry % kBoosterDurations);
}

BOOSTER_TYPE CashKind(int item) {
  // Relies on the cash kinds standing together in the enum, from BOOSTER_CASH1 on.
  return static_cast<BOOSTER_TYPE>(Index(BOOSTER_CASH1) + item);
}

}  // namespace

TORVANE_COMPONENT(UIBooster);

bool UIBooster::HasUsedFreeBoost() {
  return kUsedFree.IsSet();
}

void UIBooster::Bind(Binder& bind) {
  UIBasePanel::Bind(bind);
  bind.Field("textCost", textCost).Field("gameObjectInventory", gameObjectInventory);
  bind.Field("inventoryBoosterItems", inventoryBoosterItems).Field("textInventoryLeft", textInventoryLeft);
  bind.Field("inventoryCashItems", inventoryCashItems).Field("textInventoryCashLeft", textInventoryCashLeft);
  bind.Field("textCashItemValues", textCashItemValues).Field("textCashOfferValues", textCashOfferValues);
  bind.Field("activeSection", activeSection).Field("activeGridViewTransform", activeGridViewTransform);
  bind.Field("totolTimes", totolTimes);
  bind.Field("objectFingerBuy", objectFingerBuy).Field("objectFingerUse", objectFingerUse);
  bind.Handler("OnButtonBoosterBuyTaped", &UIBooster::OnButtonBoosterBuyTaped);
  bind.Handler("OnButtonUseTaped", &UIBooster::OnButtonUseTaped);
}

void UIBooster::OnEnter() {
  UIBasePanel::OnEnter();
  if (BottomAds* ads = BottomAds::TryInstance()) ads->Hide();
  RefreshContent();
}

void UIBooster::RefreshContent() {
  for (int row = 0; row < std::ssize(kOffers); ++row) textCost.at(row)->SetText(Price(row));
  objectFingerBuy->SetActive(!kBoughtFree.IsSet());
  objectFingerUse->SetActive(!HasUsedFreeBoost());
  RefreshInventory();
  RefreshCashValues();
  RefreshRunning();
}

void UIBooster::RefreshInventory() {
  bool any = false;
  // Also notes whether anything at all is held, so that the whole inventory section can be hidden
  // when every count is 0.
  const auto show = [&any](Node& entry, Label& label, BOOSTER_TYPE type, BOOSTER_TIME time) {
    const int count = BoosterDataManager::Instance().GetBoosterCount(type, time);
    entry.SetActive(count > 0);
    label.SetText(std::to_string(count) + " ");
    any |= count > 0;
  };
  for (int entry = 0; entry < kMultiplierKinds * kBoosterDurations; ++entry) {
    show(*inventoryBoosterItems.at(entry), *textInventoryLeft.at(entry), KindOfEntry(entry),
         TimeOfEntry(entry));
  }
  for (int item = 0; item < kCashItems; ++item) {
    show(*inventoryCashItems.at(item), *textInventoryCashLeft.at(item), CashKind(item), BOOSTER_TIME_NONE);
  }
  gameObjectInventory->SetActive(any);
}

// Needs oneDayCash to be set, so RefreshCashValues() has to run first.
BigNum UIBooster::CashValue(int item) const {
  switch (CashKind(item)) {
    case BOOSTER_CASH2: return *oneDayCash * 6;
    case BOOSTER_CASH30M: return *oneDayCash / 24;
    case BOOSTER_CASH1H: return *oneDayCash / 48;
    default: return *oneDayCash;
  }
}

void UIBooster::RefreshCashValues() {
  // Each product is rounded and carried on its own: an idle cash of 2 gives 20, then 72K, then
  // 1.728M.
  oneDayCash = *IdleCash::idleCash * 10 * 3600 * 24;
  // Both lists start again at item 0, so the offers' labels must stand in the same order as the
  // held items.
  for (const auto* labels : {&textCashItemValues, &textCashOfferValues}) {
    int item = 0;
    for (const auto& label : *labels) label->SetText(CashValue(item++).GetString());
  }
}

// Compares the items on show with the timers and changes only what differs. Items that stay
// refresh their own time, and a new one goes to the end of the list.
void UIBooster::RefreshRunning() {
  for (int kind = 0; kind < kMultiplierKinds; ++kind) {
    const auto type = static_cast<BOOSTER_TYPE>(kind);
    const bool running = BoosterDataManager::Instance().GetBoosterLeftTime(type) > 0;
    // Searched afresh for each kind, because adding or erasing an item makes older iterators
    // invalid.
    const auto item =
        std::ranges::find_if(activeBoosters, [type](auto& shown) { return shown->Type() == type; });
    if (item == activeBoosters.end()) {
      if (running) AddActiveItemToGridLayout(type);
    } else if (!running) {
      (*item)->GetNode().Destroy();
      activeBoosters.erase(item);
    }
  }
  activeSection->SetActive(!activeBoosters.empty());
  totolTimes->SetText(WareHouseBoosters::TotalTimesText());
}

void UIBooster::AddActiveItemToGridLayout(BOOSTER_TYPE type) {
  auto& item = Instantiate<ActiveBoosterItem>("ActiveBoosterItem", *activeGridViewTransform);
  // A new item starts as BOOSTER_2X, so it shows the wrong picture until its type is set.
  item.SetType(type);
  activeBoosters.emplace_back(item);
}

void UIBooster::OnButtonBoosterBuyTaped(int index) {
  PlayEffect("button_taped");
  // Leaves before the stock or the flag changes if the coins are not spent.
  if (!SpendCoinsOrOpenShop(Price(index))) return;
  const Offer& offer = kOffers.at(index);
  BoosterDataManager::Instance().ChangeBooster(offer.type, 1, offer.time);
  // Set only after the price was taken, so this purchase is free and the refresh below shows the
  // normal price.
  if (index == 0) kBoughtFree.SetFlag();
  ShowSuccess(offer.picture, LangIF::GetLanguageStringById(kYouBoughtText),
              offer.before + std::string(LangIF::GetLanguageStringById(kIncomeForText)) + offer.after);
  RefreshContent();
}

void UIBooster::OnButtonUseTaped(int index) {
  PlayEffect("button_taped");
  // Index 103 is cash item 2, BOOSTER_CASH30M, while index 9 is a timed entry.
  if (index >= kFirstCashIndex) {
    UseCashItem(index - kFirstCashIndex);
  } else {
    UseBooster(KindOfEntry(index), TimeOfEntry(index));
  }
  RefreshContent();
}

void UIBooster::UseBooster(BOOSTER_TYPE type, BOOSTER_TIME time) {
  auto& boosters = BoosterDataManager::Instance();
  // Taking the item out comes first. ChangeBooster() refuses when none is left, so a tap on an
  // empty entry adds no time.
  if (!boosters.ChangeBooster(type, -1, time)) return;
  // Any 2x booster counts, whether it was free or paid for. The farm's button reads the flag, so
  // it is refreshed after the flag is set.
  if (type == BOOSTER_2X) {
    kUsedFree.SetFlag();
    if (auto* button = ButtonFarmBooster::TryInstance()) button->RefreshContent();
  }
  boosters.AddBoosterTime(type, time);
  // Raised once the time is saved, so that listeners asking for the time left already see the new
  // run.
  actionBoosterChanged->Raise();
}

void UIBooster::UseCashItem(int item) {
  // The value is checked before the item is taken, so no item is used up while there is no amount
  // to pay.
  if (!oneDayCash || !BoosterDataManager::Instance().ChangeBooster(CashKind(item), -1, BOOSTER_TIME_NONE))
    return;
  auto& farm = IdleFarmModel::Instance();
  // Pays by the oneDayCash of the last refresh, the same one the labels were made from; the
  // handler refreshes it only afterwards.
  farm.ChangeCash(farm.GetCurrentCashType(), CashValue(item));
}

}  // namespace torvane
