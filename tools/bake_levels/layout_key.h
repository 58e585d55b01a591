#pragma once

#include <string>

#include "engine/core/error.h"
#include "engine/core/files.h"
#include "engine/core/text.h"

namespace torvane {

/// The value of the line `layout-key = "..."` in the game's settings file.
inline std::string ReadLayoutKey(const std::string& settingsPath) {
  const std::string settings = ReadFile(settingsPath);
  for (const std::string_view line : Split(settings, '\n')) {
    const auto pieces = Split(line, '"');
    if (pieces.size() >= 3 && Trim(Split(line, '=').front()) == "layout-key") return std::string(pieces[1]);
  }
  throw Error("{} sets no layout-key", settingsPath);
}

}  // namespace torvane
