#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace torvane {

struct BoostManager {
  static constexpr int kWalking = 0;
  static constexpr int kWorking = 1;
  static constexpr int kUpgradeCost = 2;
  static constexpr int kUnassigned = -1;
  static constexpr int kNames = 30;
  static constexpr int kBestRank = 2;

  int id = 0;
  int nameIdx = 0;
  int gender = 0;
  int rank = 0;
  int type = kWalking;
  /// In percent.
  int boostEffect = 100;
  /// The price paid, as a BigNum's text.
  std::string hiredCash = "0";
  /// The land it works on.
  int assignedPos = kUnassigned;
  /// Seconds of one activation and of the rest after it. Nothing counts them down.
  int boostTime = 0;
  float leftBoostTime = 0;
  int freezTime = 0;
  float leftFreezTime = 0;

  void Say() const;
  bool operator==(const BoostManager&) const = default;
};

/// A file of managers has a line for each, with the twelve fields in their order.
std::string FormatManagers(const std::vector<BoostManager>& list);
/// None unless the whole text is sound.
std::optional<std::vector<BoostManager>> ParseManagers(std::string_view text);

}  // namespace torvane
