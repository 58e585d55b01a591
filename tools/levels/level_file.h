#pragma once

#include <string>

#include "cardtable/rules/level_data.h"

namespace torvane {

/// A layout as it is kept among the sources.
struct LevelFile {
  int number = 0;
  /// From the `shape` element, which the game ignores; may be empty.
  std::string shape;
  LevelData data;

  /// Throws an Error if the file is missing or the game would refuse it.
  static LevelFile Read(const std::string& folder, int number);
  void Write(const std::string& folder) const;
  std::string ToXml() const;
};

}  // namespace torvane
