/*
 * Keeps the seed balances, the idle cash and the current cash type and building in saved settings,
 * under keys built from their numbers. The model holds no copy of them, so each getter reads the
 * store. Earning and spending both end in ChangeCash, which saves the new balance before it tells
 * the listeners.
 */
#include "farm/idle_farm_model.h"

#include <fmt/core.h>

#include "engine/app.h"
#include "engine/storage/settings_store.h"
#include "frame/state/saved_int.h"

namespace torvane {
namespace {

constexpr float kIdleShareOfOutput = 10;

const SavedInt kCashType("current_cash_type");
const SavedInt kBuilding("current_building");

std::string CashKey(int type) {
  // Type 0 has a key without a number. A balance is found only under its exact key, so neither
  // form may change.
  return type == 0 ? "cash_count" : fmt::format("cash_count_{}", type);
}

std::string IdleCashKey(int cashType, int building) {
  return fmt::format("idle_cash_{}_{}", cashType, building);
}

}  // namespace

BigNum IdleFarmModel::GetCash(int type) const {
  return BigNum::Saved(CashKey(type));
}

bool IdleFarmModel::ChangeCash(int type, BigNum delta) {
  const BigNum balance = GetCash(type) + delta;
  // Nothing is saved or raised on a refusal. The negated test also refuses a balance that compares
  // false with everything, which a plain "less than 0" would let through.
  if (!(balance >= BigNum())) return false;
  Settings().SetString(CashKey(type), balance.GetRealString());
  cashChangeAction.Raise();
  return true;
}

void IdleFarmModel::SetIdleCash(int cashType, int building, BigNum idleCash) {
  Settings().SetString(IdleCashKey(cashType, building), idleCash.GetString());
}

BigNum IdleFarmModel::GetIdleCash(int cashType, int building) const {
  return BigNum::Saved(IdleCashKey(cashType, building));
}

BigNum IdleFarmModel::GetOutputCash(int cashType, int building) const {
  // Idle cash of 5 stands for an output of 50.
  return GetIdleCash(cashType, building) * kIdleShareOfOutput;
}

int IdleFarmModel::GetCurrentCashType() const {
  return kCashType.Get();
}

void IdleFarmModel::SetCurrentCashType(int index) {
  kCashType.Set(index);
  actionCashTypeChanged.Raise();
}

int IdleFarmModel::GetCurrentBuilding() const {
  return kBuilding.Get();
}

void IdleFarmModel::SetCurrentBuilding(int index) {
  kBuilding.Set(index);
}

std::string IdleFarmModel::GetPrefsAddString() const {
  return fmt::format("{}_{}_{}", GetCurrentCashType(), GetCurrentBuilding(), GetCurrentPrestige());
}

}  // namespace torvane
