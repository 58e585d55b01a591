#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/signal.h"
#include "farm/managers/boost_manager.h"
#include "frame/singleton.h"

namespace torvane {

/// Managers who speed up a land or cheapen its upgrades. The game asks for their effects but never hires
/// one, so without files from an older save every effect is 1.
class StoreManagerModel : public BaseSingleton<StoreManagerModel> {
 public:
  using List = std::vector<BoostManager>;

  /// The words in the names of the two files, as they have always been spelled.
  static constexpr std::string_view kUnusedFile = "unsued";
  static constexpr std::string_view kInUseFile = "inuse";

  /// After a sale, an assignment or its end.
  static inline AppLocal<Signal<>> acionChanged;

  StoreManagerModel() { RefreshList(); }

  float GetWalkingBoostEffect(int layer) const;
  float GetWorkingBoostEffect(int layer) const;
  float GetCostBoostEffect(int layer) const;

  /// Reads both files again.
  void RefreshList();
  /// These two give null if there is none. The pointer lasts until the lists change.
  const BoostManager* GetStoreManager(int layer) const;
  const BoostManager* GetUnuseStoreManager(int index) const;
  int GetUnuseStoreManagerCount() const { return static_cast<int>(storeBoostManagerUnused.size()); }
  /// The unassigned managers with that kind of effect, best first.
  List GetUnuseStoreManagers(int type) const;

  /// Hires a random manager, who takes that land if it has none. Throws if `cash` is no amount.
  BoostManager NewStoreManager(int layer, std::string_view cash);
  /// Whoever had that land becomes unassigned.
  void StoreMangagerAssign(BoostManager bm, int layer);
  void StoreMangagerUnassign(BoostManager bm);
  void StoreMannagerSell(BoostManager bm);

  /// The next manager's id.
  int GetCurrentStoreManagerIndex() const;
  void AddStoreManagerIndex();

  /// Negative if `a` comes first: the higher rank does.
  static int SortList(const BoostManager& a, const BoostManager& b);
  static void ManagerSerialize(const List& list, std::string_view type);
  /// None if the file is missing or invalid; an invalid one is left as it is.
  static std::optional<List> StoreManagerReserialize(std::string_view type);
  static void ClearData();

 private:
  std::optional<float> ActiveEffect(int layer, int type) const;
  static void SortAndSave(List& list, std::string_view type);
  void SaveAssignments();

  List storeBoostManagerUnused;
  List storeBoostManagerInUse;
};

}  // namespace torvane
