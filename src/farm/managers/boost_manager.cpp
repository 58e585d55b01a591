/*
 * Turns managers into lines of text and back. The fields carry no names, so FormatManagers and
 * ReadManager must keep the same order, and a change to one needs the same change in the other.
 */
#include "farm/managers/boost_manager.h"

#include "engine/core/log.h"
#include "farm/record_file.h"

namespace torvane {
namespace {

constexpr size_t kMostManagers = 10000;
constexpr int kGreatestEffect = 100000;

/// An effect of 0 is refused, since a land's cycle time is divided by it.
BoostManager ReadManager(RecordFields& fields) {
  // Braced initialisers run from left to right, so each call takes the next field of the line.
  // Moving one would put the values after it into the wrong members.
  return {.id = fields.Whole(),
          .nameIdx = fields.Whole(0, BoostManager::kNames - 1),
          .gender = fields.Whole(0, 1),
          .rank = fields.Whole(0, BoostManager::kBestRank),
          .type = fields.Whole(),
          .boostEffect = fields.Whole(1, kGreatestEffect),
          .hiredCash = std::string(fields.Word()),
          .assignedPos = fields.Whole(BoostManager::kUnassigned),
          .boostTime = fields.Whole(),
          .leftBoostTime = fields.Real(),
          .freezTime = fields.Whole(),
          .leftFreezTime = fields.Real()};
}

}  // namespace

void BoostManager::Say() const {
  LogDebug("manager with name {} and gender {}", nameIdx, gender);
}

std::string FormatManagers(const std::vector<BoostManager>& list) {
  std::string text;
  for (const BoostManager& m : list) {
    // The fields are parted by single spaces, so hiredCash must be one word, neither empty nor
    // with a space inside.
    text += fmt::format("{} {} {} {} {} {} {} {} {} {} {} {}\n", m.id, m.nameIdx, m.gender, m.rank, m.type,
                        m.boostEffect, m.hiredCash, m.assignedPos, m.boostTime, m.leftBoostTime, m.freezTime,
                        m.leftFreezTime);
  }
  return text;
}

std::optional<std::vector<BoostManager>> ParseManagers(std::string_view text) {
  std::vector<BoostManager> list;
  const auto read = [&](RecordFields& fields) { list.push_back(ReadManager(fields)); };
  // Managers read before a bad line are dropped with the rest, so a caller never gets half a list.
  if (!ReadRecords(text, kMostManagers, read)) return {};
  return list;
}

}  // namespace torvane
