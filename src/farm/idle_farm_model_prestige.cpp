// Prestige levels and timed barriers. No screen offers either.

#include "engine/core/log.h"
#include "engine/time/date_time.h"
#include "farm/idle_farm_model.h"
#include "farm/research/research_model.h"
#include "frame/state/saved_int.h"
#include "frame/time_manager.h"
#include "frame/utility.h"

namespace torvane {
namespace {

constexpr int kBuildings = 5;
// Prestige runs from 0 to this number, which makes six columns of times but only five prices.
constexpr int kTopPrestige = 5;
// A row for each building, a column for each prestige from 0 on.
constexpr int noramlPrestigeTimes[kBuildings][kTopPrestige + 1] = {{1, 4, 20, 30, 45, 60},
                                                                   {3, 8, 28, 42, 63, 90},
                                                                   {6, 12, 33, 52, 76, 80},
                                                                   {10, 17, 38, 57, 84, 120},
                                                                   {14, 24, 48, 70, 100, 140}};
// Column p is the price of the step from prestige p to p + 1, so the top prestige has none.
constexpr const char* noramlPrestigeCashStrings[kBuildings][kTopPrestige] = {
    {"23.3ac", "57.6ak", "913ap", "702at", "110av"},
    {"142ad", "68.9ao", "13.2at", "4.2aw", "80az"},
    {"5.8ag", "3.32ar", "4.62av", "32.1ax", "270ax"},
    {"240ai", "166as", "95.4av", "45.6ay", "1.1bb"},
    {"980am", "88.1au", "324aw", "3.14ba", "15bc"}};
/// In hours.
constexpr std::array<float, 5> barrierWaitTime{1, 6, 24, 72, 120};

// Both number a blue research whose bonus is a share to take off: 0.25 leaves three quarters.
constexpr int kShorterBarriersResearch = 0;
constexpr int kCheaperPrestigeResearch = 4;

// The check comes before the table is touched, because the prestige is read from a save and may be
// out of range. Building 1 at prestige 2 gives 28.
int PrestigeTimes(int building, int prestige) {
  const bool exists = building >= 0 && building < kBuildings && prestige >= 0 && prestige <= kTopPrestige;
  return exists ? noramlPrestigeTimes[building][prestige] : -1;
}

SavedInt Prestige(int cashType, int building) {
  return SavedInt(fmt::format("buiding_prestige_{}_{}", cashType, building));
}

SavedInt PrestigeCoins(int cashType, int building, int prestige) {
  return SavedInt(fmt::format("prestige_coins_{}_{}_{}", cashType, building, prestige));
}

SavedInt BarrierStatus(int index) {
  // A stored status is found only under exactly this text, so its spelling has to stay.
  return SavedInt(fmt::format("barrier_tatus+{}_{}", IdleFarmModel::Instance().GetPrefsAddString(), index));
}

std::string StartKey(int index) {
  return fmt::format("s_unblock_time_{}{}", IdleFarmModel::Instance().GetPrefsAddString(), index);
}

// The length is stored in the same form as a time, counted up from DateTime(), so that adding it
// to the start gives the end.
std::string LengthKey(int index) {
  return fmt::format("t_unblock_time_{}{}", IdleFarmModel::Instance().GetPrefsAddString(), index);
}

void Shift(const std::string& key, double seconds) {
  Utility::SaveTime(key, DateTime(Utility::GetTime(key)).AddSeconds(seconds));
}

float Discount(int research) {
  return ResearchModel::Instance().Bonus(ResearchType::Blue, research);
}

}  // namespace

int IdleFarmModel::GetBuidingPrestige(int cashType, int building) const {
  return Prestige(cashType, building).Get();
}

void IdleFarmModel::SetBuidingPrestige(int cashType, int building, int prestige) {
  Prestige(cashType, building).Set(prestige);
}

int IdleFarmModel::GetBuidingPrestigeTimes(int cashType, int building) const {
  return PrestigeTimes(building, GetBuidingPrestige(cashType, building));
}

int IdleFarmModel::GetBuidingNextPrestigeTimes(int cashType, int building) const {
  // Building 0 at prestige 1 gives 20. The saturating sum keeps an extreme saved prestige from
  // overflowing; it then lies outside the table and gives -1, as the step beyond the top does.
  return PrestigeTimes(building, SaturatingAdd(GetBuidingPrestige(cashType, building), 1));
}

int IdleFarmModel::GetBuidingPrevPrestigeTimes(int cashType, int building) const {
  // Prestige 0 asks for column -1 and so gives -1; building 0 at prestige 2 gives 4.
  return PrestigeTimes(building, SaturatingAdd(GetBuidingPrestige(cashType, building), -1));
}

std::string IdleFarmModel::GetBuidingPrestigeCashString(int cashType, int building) const {
  const int prestige = GetBuidingPrestige(cashType, building);
  // The first test covers both indices of the price lookup below. The second is needed because the
  // top prestige has a number of times but no price.
  if (PrestigeTimes(building, prestige) < 0 || prestige == kTopPrestige) return {};
  const BigNum price(noramlPrestigeCashStrings[building][prestige]);
  return (price * (1 - Discount(kCheaperPrestigeResearch))).GetStringForShow();
}

bool IdleFarmModel::IsPrestigeCoinsAdded(int cashType, int building, int prestige) const {
  return PrestigeCoins(cashType, building, prestige).IsSet();
}

void IdleFarmModel::SetPrestigeCoinsAdded(int cashType, int building, int prestige) {
  PrestigeCoins(cashType, building, prestige).SetFlag();
}

int IdleFarmModel::GetBarrierStatus(int index) const {
  return BarrierStatus(index).Get();
}

void IdleFarmModel::SetBarrierStatus(int index, int status) {
  BarrierStatus(index).Set(status);
}

float IdleFarmModel::GetUnblockTotalTime(int index) const {
  // Barrier 1 with a bonus of 0.25 takes 0.75 * 6 hours, which is 16200 seconds. An index outside
  // 0 to 4 throws.
  return (1 - Discount(kShorterBarriersResearch)) * barrierWaitTime.at(index) * kSecondsPerHour;
}

int IdleFarmModel::GetUnblockLeftTime(int index) const {
  const DateTime end(Utility::GetTime(StartKey(index)) + Utility::GetTime(LengthKey(index)));
  // A start at 10:00 with a length of 6 hours leaves 3600 seconds at 15:00. Once the end has
  // passed, the result stays at 0, which StartUnblockTime takes as "not running".
  return std::max((end - TimeManager::Instance().dateTime).WholeSeconds(), 0);
}

void IdleFarmModel::StartUnblockTime(int index) {
  LogDebug("{}", Discount(kShorterBarriersResearch));
  // A barrier that is still running keeps its start and is only lengthened: with 1 hour left,
  // another 6 hours make 7.
  if (GetUnblockLeftTime(index) == 0) {
    Utility::SaveTime(StartKey(index), TimeManager::Instance().dateTime);
    // Clears the length of the previous run, to which Shift would otherwise add.
    Utility::SaveTime(LengthKey(index), DateTime());
  }
  Shift(LengthKey(index), GetUnblockTotalTime(index));
}

void IdleFarmModel::SubtractUnblockTime30m(int index) {
  // The end is start plus length, so an earlier start brings it nearer: 40 minutes left become 10.
  // The stored length is untouched.
  Shift(StartKey(index), -30 * kSecondsPerMinute);
}

void IdleFarmModel::SubtractAllUnblockTime(int index) {
  // The time left is in whole seconds, and the extra one makes up for a dropped fraction: 59.6
  // seconds read as 59, and moving the start by 60 puts the end 0.4 seconds into the past.
  Shift(StartKey(index), -(GetUnblockLeftTime(index) + 1.0));
}

}  // namespace torvane
