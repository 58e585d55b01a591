#include "daily_rewards/spin/spin_icon.h"

#include "frame/utility.h"

namespace torvane {
namespace {

constexpr std::string_view kSpinEndKey = "spin_end";

}  // namespace

void SpinIcon::SetSpinEndTime(int time) {
  Utility::SaveTime(kSpinEndKey, Utility::Now().AddMinutes(time));
}

}  // namespace torvane
