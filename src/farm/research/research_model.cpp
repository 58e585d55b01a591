/*
 * Answers what research items give and cost from fixed tables, and keeps levels, gear counts and
 * gear indexes as saved integers. An item is a pair of colour and index; its letter in kItemCurves
 * picks the row of kCurves, and its level picks the column. Bonus joins the saved level with that
 * lookup. Gear prices are not tabulated but computed from the first and last price.
 */
#include "farm/research/research_model.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "farm/big_num.h"
#include "frame/state/saved_int.h"

namespace torvane {
namespace {

constexpr int kTopLevel = 10;
constexpr int kGearsByLevel[kTopLevel + 1] = {10, 1, 2, 3, 5, 7, 10, 10, 10, 10, 10};
constexpr float kCurves[][kTopLevel + 1] = {
    {0, 40, 44, 48.5, 53, 57.5, 62, 67, 72, 77, 82.5},          // A
    {0, 20, 23.5, 27, 31, 35, 39, 43, 47.5, 52, 56.5},          // B
    {0, 20, 21.5, 23, 24.5, 26, 27.5, 29, 30.5, 32, 33.5},      // C
    {0, 15, 18.5, 22, 25.5, 29.5, 33.5, 37.5, 41.5, 45.5, 50},  // D
    {0, 15, 16.5, 18, 19.5, 21, 22.5, 24, 25.5, 27, 28.5},      // E
    {0, 10, 13.5, 17, 20.5, 24, 27.5, 31.5, 35.5, 39.5, 43.5},  // F
    {0, 10, 12, 14, 15.5, 17, 18.5, 20, 21.5, 23, 24.5},        // G
};
/// By colour, the curve of each item.
constexpr std::string_view kItemCurves[] = {"AAAAABAAAAABAAAAAB", "CDCDEBEFEFGA", "DDEDDBDDDEEBEEDEEB"};

// Gear prices rise evenly, from 8.51aa to 618bz.
constexpr int kGearPriceCount = 673;
// Each unit is a power of 1000: aa is the fifth, so 8.51aa is 8.51e15, and bz is the 56th, so
// 618bz is 618e168.
constexpr double kFirstGearPrice = 8.51e15;
constexpr double kLastGearPrice = 618e168;
// A price is about 1.7 times the one before, and ten in a row add up to roughly 286 times the
// first.
constexpr float kTenGearsFactor = 286;

const SavedInt kUnlocked("research_unlock");
// Saved values are found by these keys, so their spelling must stay as it is.
const SavedInt kGears("reseach_gear");
const SavedInt kGearIndex("reseach_gear_index");

SavedInt ItemLevel(int type, int index) {
  return SavedInt(fmt::format("research_item_level_{}_{}", type, index));
}

bool ItemExists(int type, int index) {
  return type >= 0 && type < std::ssize(kItemCurves) && index >= 0 && index < std::ssize(kItemCurves[type]);
}

}  // namespace

int ResearchModel::GetUpgradeItemLevel(int type, int index) const {
  return ItemLevel(type, index).Get();
}

void ResearchModel::UpgradeItemLevel(int type, int index) {
  ItemLevel(type, index).Add(1);
}

float ResearchModel::GetUpgradePercentage(int type, int index, int level) const {
  // Item 0 of type 1 has letter C, the row at index 2: level 3 gives 23, and level 12 is clamped
  // to 10 and gives 33.5. The existence test has to come first, since it guards both array
  // lookups.
  return ItemExists(type, index) ? kCurves[kItemCurves[type][index] - 'A'][std::clamp(level, 0, kTopLevel)]
                                 : 0;
}

int ResearchModel::GetUpgradeGears(int type, int index, int level) const {
  return ItemExists(type, index) ? kGearsByLevel[std::clamp(level, 0, kTopLevel)] : 0;
}

float ResearchModel::Bonus(ResearchType type, int index) const {
  return GetUpgradePercentage(Index(type), index, GetUpgradeItemLevel(Index(type), index)) / 100;
}

bool ResearchModel::IsResearchUnlocked() const {
  return kUnlocked.IsSet();
}

void ResearchModel::SetResearchUnlocked() {
  kUnlocked.SetFlag();
}

int ResearchModel::GetResearchGearCount(ResearchType type) const {
  return kGears[EnumName(type)].Get();
}

bool ResearchModel::ChangeResearchGear(ResearchType type, int count) {
  // Tested before anything is saved, so a refusal changes nothing. With 3 gears, -3 is accepted
  // and leaves 0, while -5 is refused.
  if (SaturatingAdd(GetResearchGearCount(type), count) < 0) return false;
  kGears[EnumName(type)].Add(count);
  return true;
}

int ResearchModel::GetCurrentGearIndex(ResearchType type) const {
  return kGearIndex[EnumName(type)].Get();
}

void ResearchModel::GearIndexMove(ResearchType type, int step) {
  kGearIndex[EnumName(type)].Add(step);
}

std::string ResearchModel::Get1GearPrice(ResearchType, int index) const {
  if (index < 0 || index >= kGearPriceCount) return {};
  // Interpolates by ratio rather than by difference: index 0 gives the first price and index 672
  // the last.
  const double price =
      kFirstGearPrice * std::pow(kLastGearPrice / kFirstGearPrice, index / (kGearPriceCount - 1.0));
  // For index 0 the logarithm is 15.93, so the unit is 15 / 3 = 5 and the text becomes 8.51aa.
  const int unit = static_cast<int>(std::log10(price)) / 3;
  return BigNum(fmt::format("{:.3g}{}", price / std::pow(1000.0, unit), BigNum::UnitText(unit))).GetString();
}

std::string ResearchModel::Get10GearPrice(ResearchType type, int index) const {
  const std::string one = Get1GearPrice(type, index);
  return one.empty() ? one : (BigNum(one) * kTenGearsFactor).GetStringForShow();
}

}  // namespace torvane
