/*
 * Turns a level's XML file into a LevelFile and back. Reading goes through ParseLevel, so a file
 * that it rejects never becomes a LevelFile, while writing puts the text together by hand in
 * ToXml. Both directions take the file name from PathOf, so a level that is read from a folder and
 * written to it replaces the same file.
 */
#include "levels/level_file.h"

#include <fmt/format.h>

#include "cardtable/rules/level_reader.h"
#include "engine/core/files.h"
#include "engine/core/xml_file.h"

namespace torvane {
namespace {

std::string PathOf(const std::string& folder, int number) {
  return fmt::format("{}/{}.xml", folder, LevelName(number));
}

/// One line for each row and a blank line between layers, so that the text looks like the board.
std::string GridText(const CellGrid& map) {
  std::vector<std::string> layers;
  for (int layer = 0; layer < map.Layers(); ++layer) {
    std::vector<std::string> rows;
    for (int row = 0; row < map.Rows(); ++row) {
      std::vector<int> codes;
      for (int column = 0; column < map.Columns(); ++column) codes.push_back(map.At({layer, row, column}));
      rows.push_back(fmt::format("    {:2}", fmt::join(codes, ",")));
    }
    layers.push_back(fmt::format("{}", fmt::join(rows, ",\n")));
  }
  // The leading newline starts the first row on a line of its own, and the two trailing spaces
  // bring the closing tag level with the opening one.
  return fmt::format("\n{}\n  ", fmt::join(layers, ",\n\n"));
}

}  // namespace

LevelFile LevelFile::Read(const std::string& folder, int number) {
  const std::string xml = ReadFile(PathOf(folder, number));
  // The text is parsed twice, because ParseLevel returns a LevelData and the shape is kept beside
  // it, not in it.
  return {number, XmlFile(LevelName(number), xml).Root().child_value("shape"), ParseLevel(xml)};
}

void LevelFile::Write(const std::string& folder) const {
  WriteFile(PathOf(folder, number), ToXml());
}

std::string LevelFile::ToXml() const {
  std::vector<std::string> positions, deals;
  for (const Vec2 position : data.tableCardPos)
    positions.push_back(fmt::format("{},{}", position.x, position.y));
  for (const Deal& deal : data.deals) {
    // Hand codes 3 and 5 with table codes 7 and 9 become "3,5 | 7,9".
    deals.push_back(deal.IsRandom() ? "Random"
                                    : fmt::format("{} | {}", fmt::join(deal.fixedHandCrad, ","),
                                                  fmt::join(deal.fixedTableCrad, ",")));
  }

  std::string xml = "<LevelData>\n";
  const auto add = [&](std::string_view name, const auto& content) {
    xml += fmt::format("  <{0}>{1}</{0}>\n", name, content);
  };
  add("shape", shape);
  add("handCardCount", data.handCardCount);
  add("bossCardCount", data.bossCardCount);
  add("isUseSave", data.isUseSave ? 1 : 0);
  add("targetScore", data.targetScore);
  add("targetCombo", data.targetCombo);
  add("kelpMax", data.kelpMax);
  add("ChainMax", data.chainMax);
  add("scale", data.mapScale);
  // Layers come first, then rows and columns, the order in which GridText walks the cells.
  add("mapSize", fmt::format("{},{},{}", data.map.Layers(), data.map.Rows(), data.map.Columns()));
  add("map", GridText(data.map));
  add("cardPos", fmt::format("{}", fmt::join(positions, " | ")));
  add("cardAngle", fmt::format("{}", fmt::join(data.tableCardAngle, ",")));
  add("fixedCard", fmt::format("\n    {}\n  ", fmt::join(deals, " %\n    ")));
  return xml + "</LevelData>\n";
}

}  // namespace torvane
