/*
 * Shows the seed balance, credits seeds that reach the counter, and shows and records the farm's
 * income. The balance label follows the model's cash signal, while IdleCash works once a second
 * and takes its multiplier from WareHouseBoosters::totalTimes.
 */
#include "farm/controls/seed_counters.h"

#include "engine/app.h"
#include "engine/layout/layout.h"
#include "engine/scene/binder.h"
#include "engine/storage/settings_store.h"
#include "engine/ui/label.h"
#include "farm/boosters/ware_house_boosters.h"
#include "farm/idle_farm_model.h"
#include "farm/lands/farm_land_items.h"
#include "frame/shortcuts.h"
#include "frame/time_manager.h"

namespace torvane {

TORVANE_COMPONENT(SeedText);
TORVANE_COMPONENT(ItemSeed);
TORVANE_COMPONENT(SeedCount);
TORVANE_COMPONENT(IdleCash);

void SeedText::Bind(Binder& bind) {
  bind.Field("textCount", textCount);
}

void SeedText::OnEnable() {
  IdleFarmModel::Instance().cashChangeAction.Listen(this, &SeedText::RenewCashText);
  // Changes made while the label was disabled went unheard, so it catches up here.
  RenewCashText();
}

void SeedText::OnDisable() {
  IdleFarmModel::Instance().cashChangeAction.Forget(this);
}

void SeedText::RenewCashText() {
  textCount->SetText(IdleFarmModel::Instance().GetCurrentCash().GetStringForShow());
}

void ItemSeed::Bind(Binder& bind) {
  SeedText::Bind(bind);
  bind.Field("imageSeed", imageSeed);
}

void SeedCount::Bind(Binder& bind) {
  bind.Field("imageSeed", imageSeed);
}

void SeedCount::Receive(BigNum seeds) {
  auto& farm = IdleFarmModel::Instance();
  farm.ChangeCash(farm.GetCurrentCashType(), seeds);
  PlayEffect("gold_coin_collect");
  Instantiate("particle_add_gold_effect", *imageSeed).Destroy(0.5f);
}

void IdleCash::Bind(Binder& bind) {
  bind.Field("text", text);
}

void IdleCash::OnWake() {
  Refresh();
  Every(1, 1, [this] { OutputHasChanged(); });
}

void IdleCash::Refresh() {
  idleCash = FarmIncome();
  // An income of 50 with a multiplier of 6 shows 300 per second, but idleCash keeps the 50.
  // GetIdleCashByTime applies the boosters to the recorded income itself, so recording 300 would
  // count them twice.
  text->SetText((*idleCash * *WareHouseBoosters::totalTimes).GetString() + "/s");
}

void IdleCash::OutputHasChanged() {
  // Lives until the method returns, and so spans both the income and the time set below.
  const SettingsStore::ClockWrites tick(Settings());
  Refresh();
  auto& farm = IdleFarmModel::Instance();
  farm.SetIdleCash(farm.GetCurrentCashType(), farm.GetCurrentBuilding(), *idleCash);
  TimeManager::Instance().SetLeftBuidingDeltaTime(farm.GetCurrentCashType(), farm.GetCurrentBuilding());
}

}  // namespace torvane
