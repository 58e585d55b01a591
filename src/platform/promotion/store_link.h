#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "frame/state/saved_int.h"

namespace torvane {

/// A game's page in the store. Links come from the server and end up as settings keys, in file names and
/// with the system, so only a checked one can exist.
class StoreLink {
 public:
  /// Empty unless the text, trimmed, is "market://details?id=" and an id.
  static std::optional<StoreLink> Parse(std::string_view text);

  const std::string& Text() const { return text; }
  std::string_view Id() const;
  bool IsOwnGame() const;
  /// The id made safe and short enough for a file name.
  std::string FileNamePart() const;

  /// Taps in the full-screen promotion, the pause banner and the more-games list.
  SavedInt Taps() const { return SavedInt(text); }
  SavedInt IconTaps() const { return SavedInt("tap_times" + text); }
  void Open() const;

  bool operator==(const StoreLink&) const = default;

 private:
  explicit StoreLink(std::string_view text) : text(text) {}

  std::string text;
};

}  // namespace torvane
