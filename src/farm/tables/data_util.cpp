/*
 * Reads the balance tables, unscrambles them and cuts them into grids of cells. The cells are
 * views into the strings kept in Tables::texts, so a grid is usable only as long as its Tables
 * object holds those strings unchanged. Get is the way in for readers: it triggers the one load
 * and throws if that load did not succeed. Load does the work on whatever source and key it is
 * given.
 */
#include "farm/tables/data_util.h"

#include <algorithm>

#include "engine/app.h"
#include "engine/core/error.h"
#include "engine/core/files.h"
#include "engine/core/text.h"

namespace torvane {
namespace {

/// Fills `columns` with as many of the row's columns as it holds, and gives how many the row has.
template <size_t Count>
size_t SplitRow(std::string_view row, std::array<std::string_view, Count>& columns) {
  size_t count = 0;
  // The bound includes row.size(), so a row that ends in a tab still counts its empty last column.
  for (size_t start = 0; start <= row.size(); ++count) {
    const size_t end = std::min(row.find('\t', start), row.size());
    if (count < Count) columns[count] = row.substr(start, end - start);
    start = end + 1;
  }
  return count;
}

/// Every row, without its first and last column.
template <size_t Cells>
void FillInner(DataUtil::Grid<Cells>& grid, size_t rowCount, std::string_view resource,
               std::string_view text) {
  grid.assign(rowCount, {});
  const auto rows = Split(text, '\n');
  for (size_t row = 0; row < rows.size(); ++row) {
    // An empty line, such as the one after a final newline, is skipped but keeps its number, so
    // later rows still land at their own index.
    if (rows[row].empty()) continue;
    if (row >= rowCount) throw Error("{}, row {}: the table holds only {} rows", resource, row, rowCount);
    std::array<std::string_view, Cells + 2> columns;
    const size_t count = SplitRow(rows[row], columns);
    if (count > columns.size())
      throw Error("{}, row {}: more than {} columns", resource, row, columns.size());
    // The last column is the last this row has: a row of 5 columns fills cells 0 to 2 and leaves
    // the others empty.
    for (size_t column = 1; column + 1 < count; ++column) grid[row][column - 1] = columns[column];
  }
}

/// The first two columns of exactly that many rows.
void FillLeading(DataUtil::Grid<2>& grid, size_t rowCount, std::string_view resource, std::string_view text) {
  grid.assign(rowCount, {});
  const auto rows = Split(text, '\n');
  for (size_t row = 0; row < rowCount; ++row) {
    if (row >= rows.size()) throw Error("{}, row {}: the row is missing", resource, row);
    if (SplitRow(rows[row], grid[row]) < 2) throw Error("{}, row {}: fewer than 2 columns", resource, row);
  }
}

}  // namespace

void DataUtil::GetLayerData() {
  // The flag is set before loading. If Load throws, later calls return here quietly, and Get
  // reports the failure because haveReadData is still false.
  if (std::exchange(*haveTried, true)) return;
  Load(
      *loaded, [](const std::string& resource) { return ReadFile(AssetPath(resource + ".bytes")); },
      App::Current().GetServices().farmKey);
  haveReadData = true;
}

const DataUtil::Tables& DataUtil::Get() {
  GetLayerData();
  if (!*haveReadData) throw Error("the farm's tables could not be loaded");
  return *loaded;
}

void DataUtil::Load(Tables& tables, const Source& source, std::string_view key) {
  if (key.size() != kFarmKeyLength) throw Error("the farm key must have {} characters", kFarmKeyLength);
  const auto read = [&](const std::string& resource) -> std::string& {
    // A deque does not move its elements when it grows at the end, so views into earlier texts
    // stay valid.
    return tables.texts.emplace_back(GetEncryptString(source(resource), key));
  };

  FillInner(tables.elevatorData, kElevatorRows, "DataEn/elevator", read("DataEn/elevator"));
  FillInner(tables.warehouseData, kWarehouseRows, "DataEn/warehouse", read("DataEn/warehouse"));
  std::string& managers = read("DataEn/managers");
  // Has to precede the cutting, since erasing shifts the characters that views would point at.
  std::erase(managers, '\r');
  FillLeading(tables.managerData, kManagerRows, "DataEn/managers", managers);

  for (int land = 0; land < kLandCount; ++land) {
    // Lands count from 0 but resources from 1: land 2 reads "DataEn/3_open".
    const std::string resource = fmt::format("DataEn/{}_open", land + 1);
    FillLeading(tables.levelOpenData[land], kLandLevels, resource, read(resource));
  }
  for (int land = 0; land < kLandCount; ++land) {
    const std::string resource = fmt::format("DataEn/{}", land + 1);
    FillInner(tables.levelData[land], kLandLevels, resource, read(resource));
  }
}

}  // namespace torvane
