#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/app_local.h"
#include "farm/tables/table_format.h"

namespace torvane {

/// The farm's balance tables, as grids of text cells. A cell that its row did not fill is empty.
class DataUtil {
 public:
  template <size_t Cells>
  using Grid = std::vector<std::array<std::string_view, Cells>>;
  /// Gives the scrambled bytes of a resource such as "DataEn/3_open".
  using Source = std::function<std::string(const std::string& resource)>;

  struct Tables {
    /// By land, then by level.
    std::array<Grid<6>, kLandCount> levelData;
    std::array<Grid<2>, kLandCount> levelOpenData;
    Grid<5> elevatorData;
    Grid<6> warehouseData;
    Grid<2> managerData;
    /// What the cells point into.
    std::deque<std::string> texts;
  };

  /// Loads the tables the first time it is called. A failure throws once and is not tried again.
  static void GetLayerData();
  /// Loads them if need be. Throws if they could not be loaded.
  static const Tables& Get();

  /// Throws an Error that names the resource, and the row that does not fit.
  static void Load(Tables& tables, const Source& source, std::string_view key);
  static std::string GetEncryptString(std::string bytes, std::string_view key) {
    return ScrambleTable(std::move(bytes), key);
  }

 private:
  static inline AppLocal<Tables> loaded;
  static inline AppLocal<bool> haveTried;
  static inline AppLocal<bool> haveReadData;
};

}  // namespace torvane
