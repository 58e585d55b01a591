/*
 * Hires, assigns and sells managers, and gives the boost factors used in a land's time and price.
 * Managers are kept in two lists, in use and unused, and a change sorts the lists it touched and
 * writes each to its own file. The id finds a manager in either list, and assignedPos ties it to a
 * land. The file names follow the current farm, so RefreshList must load the lists again after a
 * change of farm, before anything is saved.
 */
#include "farm/managers/store_manager_model.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cstdio>

#include "engine/app.h"
#include "engine/core/files.h"
#include "farm/idle_farm_model.h"
#include "farm/research/research_model.h"
#include "frame/state/saved_int.h"

namespace torvane {
namespace {

constexpr int kTypes = 3;
constexpr int kWorkingResearch = 4;

struct Grade {
  /// Of a roll from 0 to 99.
  int rollsBelow;
  int rank;
  int freezTime;
  int boostTime;
  std::array<int, kTypes> effects;
};

// The limits must rise, and the last one is also the upper end of the roll. Rolls 0 to 14 give
// rank 2, 15 to 44 rank 1 and 45 to 99 rank 0: chances of 15, 30 and 55 percent. Effects are
// indexed by manager type; for kUpgradeCost a smaller one is better, as 20 cuts the price to a
// fifth.
constexpr std::array<Grade, 3> kGrades{{{15, 2, 1800, 600, {750, 700, 20}},
                                        {45, 1, 900, 180, {550, 500, 30}},
                                        {100, 0, 300, 60, {350, 300, 60}}}};

SavedInt HiringCounter() {
  // Each farm counts its own hires, so ids are unique only within a farm.
  return SavedInt("manager_index" + IdleFarmModel::Instance().GetPrefsAddString());
}

std::string ListPath(std::string_view type) {
  return fmt::format("{}/store_manager_list_{}_{}", App::Current().GetServices().dataDir, type,
                     IdleFarmModel::Instance().GetPrefsAddString());
}

void Remove(StoreManagerModel::List& list, int id) {
  // An unknown id changes nothing, so callers may try both lists without knowing which one holds
  // the manager.
  const auto found = std::ranges::find(list, id, &BoostManager::id);
  if (found != list.end()) list.erase(found);
}

}  // namespace

std::optional<float> StoreManagerModel::ActiveEffect(int layer, int type) const {
  const BoostManager* manager = GetStoreManager(layer);
  // A manager counts only while its boost is running. A new hire has no boost time left and so
  // gives no effect yet.
  if (!manager || manager->type != type || manager->leftBoostTime <= 0) return {};
  // Percent becomes a factor: 750 gives 7.5.
  return static_cast<float>(manager->boostEffect) / 100;
}

float StoreManagerModel::GetWalkingBoostEffect(int layer) const {
  return ActiveEffect(layer, BoostManager::kWalking).value_or(1);
}

float StoreManagerModel::GetWorkingBoostEffect(int layer) const {
  const auto effect = ActiveEffect(layer, BoostManager::kWorking);
  // Research strengthens a running boost only: a bonus of 0.1 turns 7 into 7.7, while a land
  // without a running boost stays at exactly 1.
  return effect ? (1 + ResearchModel::Instance().Bonus(ResearchType::Red, kWorkingResearch)) * *effect : 1;
}

float StoreManagerModel::GetCostBoostEffect(int layer) const {
  return ActiveEffect(layer, BoostManager::kUpgradeCost).value_or(1);
}

void StoreManagerModel::RefreshList() {
  // A file that is missing or fails to parse gives an empty list.
  storeBoostManagerUnused = StoreManagerReserialize(kUnusedFile).value_or(List());
  storeBoostManagerInUse = StoreManagerReserialize(kInUseFile).value_or(List());
}

const BoostManager* StoreManagerModel::GetStoreManager(int layer) const {
  const auto found = std::ranges::find(storeBoostManagerInUse, layer, &BoostManager::assignedPos);
  // Points into the list, so it must not be kept across a hire, an assignment or a reload.
  return found == storeBoostManagerInUse.end() ? nullptr : &*found;
}

const BoostManager* StoreManagerModel::GetUnuseStoreManager(int index) const {
  return index >= 0 && index < GetUnuseStoreManagerCount() ? &storeBoostManagerUnused[index] : nullptr;
}

StoreManagerModel::List StoreManagerModel::GetUnuseStoreManagers(int type) const {
  // Works on a copy, so positions in the result do not match the index that GetUnuseStoreManager
  // takes.
  List managers = storeBoostManagerUnused;
  std::erase_if(managers, [type](const BoostManager& manager) { return manager.type != type; });
  return managers;
}

BoostManager StoreManagerModel::NewStoreManager(int layer, std::string_view cash) {
  BoostManager manager{.id = GetCurrentStoreManagerIndex(), .hiredCash = BigNum(cash).GetRealString()};
  manager.nameIdx = RandomRange(0, BoostManager::kNames);
  manager.gender = RandomRange(0, 2);
  const int roll = RandomRange(0, kGrades.back().rollsBelow);
  manager.type = RandomRange(0, kTypes);
  // Finds the first grade whose limit lies above the roll: 14 falls in the first grade, 15 in the
  // second.
  const Grade& grade = *std::ranges::upper_bound(kGrades, roll, {}, &Grade::rollsBelow);
  manager.rank = grade.rank;
  manager.freezTime = grade.freezTime;
  manager.boostTime = grade.boostTime;
  manager.boostEffect = grade.effects[manager.type];
  // Raised after the id was taken, so the next hire gets a different one.
  AddStoreManagerIndex();

  // A hire goes straight to the land if nobody works there and otherwise joins the unused list.
  const bool vacant = !GetStoreManager(layer);
  if (vacant) manager.assignedPos = layer;
  List& list = vacant ? storeBoostManagerInUse : storeBoostManagerUnused;
  list.push_back(manager);
  SortAndSave(list, vacant ? kInUseFile : kUnusedFile);
  return manager;
}

// The manager is passed by value, because the removals would destroy it if the caller handed over
// an element of these lists. It leaves both lists first, so it cannot appear twice or be taken for
// the land's former manager.
void StoreManagerModel::StoreMangagerAssign(BoostManager bm, int layer) {
  Remove(storeBoostManagerUnused, bm.id);
  Remove(storeBoostManagerInUse, bm.id);
  // The former manager is copied to the unused list before its removal, which ends the pointer.
  // The loop clears the land even if several managers claim it.
  while (const BoostManager* former = GetStoreManager(layer)) {
    storeBoostManagerUnused.emplace_back(*former).assignedPos = BoostManager::kUnassigned;
    Remove(storeBoostManagerInUse, former->id);
  }
  storeBoostManagerInUse.emplace_back(std::move(bm)).assignedPos = layer;
  SaveAssignments();
}

void StoreManagerModel::StoreMangagerUnassign(BoostManager bm) {
  Remove(storeBoostManagerUnused, bm.id);
  Remove(storeBoostManagerInUse, bm.id);
  storeBoostManagerUnused.emplace_back(std::move(bm)).assignedPos = BoostManager::kUnassigned;
  SaveAssignments();
}

void StoreManagerModel::StoreMannagerSell(BoostManager bm) {
  // Only the unused list is searched, so a manager in use has to be unassigned before it can be
  // sold.
  Remove(storeBoostManagerUnused, bm.id);
  SortAndSave(storeBoostManagerUnused, kUnusedFile);
  acionChanged->Raise();
}

void StoreManagerModel::SaveAssignments() {
  SortAndSave(storeBoostManagerUnused, kUnusedFile);
  SortAndSave(storeBoostManagerInUse, kInUseFile);
  acionChanged->Raise();
}

void StoreManagerModel::SortAndSave(List& list, std::string_view type) {
  // Best rank first; the stable sort keeps managers of equal rank in the order they had.
  std::ranges::stable_sort(list, [](const auto& a, const auto& b) { return SortList(a, b) < 0; });
  ManagerSerialize(list, type);
}

int StoreManagerModel::GetCurrentStoreManagerIndex() const {
  return HiringCounter().Get();
}

void StoreManagerModel::AddStoreManagerIndex() {
  HiringCounter().Add(1);
}

int StoreManagerModel::SortList(const BoostManager& a, const BoostManager& b) {
  // Negative when a has the higher rank: ranks 2 and 0 give 0 - 1 = -1, which puts a first.
  return (a.rank < b.rank) - (a.rank > b.rank);
}

void StoreManagerModel::ManagerSerialize(const List& list, std::string_view type) {
  WriteFile(ListPath(type), FormatManagers(list));
}

std::optional<StoreManagerModel::List> StoreManagerModel::StoreManagerReserialize(std::string_view type) {
  const auto text = TryReadFile(ListPath(type));
  return text ? ParseManagers(*text) : std::nullopt;
}

void StoreManagerModel::ClearData() {
  // Removes the files of the current farm alone. The lists in memory and the hiring counter keep
  // their values.
  for (const std::string_view type : {kUnusedFile, kInUseFile}) std::remove(ListPath(type).c_str());
}

}  // namespace torvane
