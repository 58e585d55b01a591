/*
 * Looks up a quoted value in a settings file by scanning its lines; the first line that matches
 * wins, and finding none is an error.
 */
#pragma once

#include <string>

#include "engine/core/error.h"
#include "engine/core/files.h"
#include "engine/core/text.h"

namespace torvane {

/// The value of the line `name = "..."` in the game's settings file.
inline std::string ReadKey(const std::string& settingsPath, std::string_view name) {
  const std::string settings = ReadFile(settingsPath);
  for (const std::string_view line : Split(settings, '\n')) {
    const auto pieces = Split(line, '"');
    // The name must be all that stands before the first equals sign, and the value ends at the
    // second quote.
    if (pieces.size() >= 3 && Trim(Split(line, '=').front()) == name) return std::string(pieces[1]);
  }
  throw Error("{} sets no {}", settingsPath, name);
}

inline std::string ReadLayoutKey(const std::string& settingsPath) {
  return ReadKey(settingsPath, "layout-key");
}

}  // namespace torvane
