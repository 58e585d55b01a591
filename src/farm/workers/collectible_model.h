#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "frame/singleton.h"

namespace torvane {

struct Worker {
  /// A file is one line of the eight fields, in their order. Empty for any other text.
  static std::optional<Worker> FromFileText(std::string_view text);
  std::string FileText() const;

  /// The kind of building, 0 to 2.
  int type = 0;
  /// The rarity class, 0 to 3, and the number within it.
  int color = 0;
  int index = 0;
  int level = 0;
  /// Its speed multiplier.
  float times = 0;
  int currentFragmentCount = 0;
  /// What the next level needs.
  int totalFragmentCount = 0;
  bool isNew = false;

  bool operator==(const Worker&) const = default;
};

/// Workers, collected in fragments and kept in a file each. Dormant: no screen uses them.
/// Every call throws an Error for a worker that does not exist.
class CollectibleModel : public BaseSingleton<CollectibleModel> {
 public:
  static constexpr int kBuildingKinds = 3;
  static constexpr int kWorkersPerKind = 10;
  /// Further fragments are kept, but raise nothing.
  static constexpr int kLastLevel = 11;

  /// The class, and the number within it, of a building's nth worker.
  static int GetColor(int n);
  static int GetIndex(int n);

  /// Writes the starting collection.
  void InitOnce();
  Worker GenerateWorkerLevelOne(int type, int color, int index) const;
  /// The first fragment of a worker not yet collected makes the worker.
  Worker WorkerAddFragment(int type, int color, int index, int count);

  std::optional<Worker> GetWorker(int type, int n) const { return GetWorker(type, GetColor(n), GetIndex(n)); }
  std::optional<Worker> GetWorker(int type, int color, int index) const {
    return WorkManReserialize(type, color, index);
  }
  static void WorkManSerialize(const Worker& worker, int type, int color, int index);
  /// None if the file is missing or invalid; an invalid one is left as it is.
  static std::optional<Worker> WorkManReserialize(int type, int color, int index);

  int GetActive(int type) const;
  void SetActive(int type, int index);
};

}  // namespace torvane
