#include "daily_rewards/spin/panel_spin.h"

#include <array>

#include "daily_rewards/spin/spin_icon.h"
#include "frame/state/saved_int.h"
#include "levels/level_data_manager.h"

namespace torvane {
namespace {

constexpr std::array kMilestones = {17, 26, 35, 41, 56, 73, 84, 96, 111, 122, 135, 141, 156, 173, 184, 196};
constexpr int kEventMinutes = 30;
/// In percent, by BoosterType, at every milestone.
constexpr std::array kSectorWeights = {15, 15, 15, 15, 10, 10, 10, 10};
const SavedInt kHasPoppedUp("SpinPanelTip");

}  // namespace

bool PanelSpin::ShouldShowSpin() {
  for (int row = 0; row < std::ssize(kMilestones); ++row) {
    const int level = kMilestones[row];
    if (LevelDataManager::Instance().OpenLevelsCount() < level || SpinIcon::GetSpinOpen(level)) continue;
    SpinIcon::SetSpinOpen(level, true);
    SpinIcon::SetSpinEndTime(kEventMinutes);
    if (kHasPoppedUp[row].IsSet()) return false;
    kHasPoppedUp[row].SetFlag();
    return true;
  }
  return false;
}

int PanelSpin::SectorOfRoll(int roll) {
  int sector = 0;
  while (sector + 1 < std::ssize(kSectorWeights) && roll >= kSectorWeights[sector])
    roll -= kSectorWeights[sector++];
  return sector;
}

}  // namespace torvane
