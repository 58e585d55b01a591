#include "daily_rewards/jackpot/jackpot_modle.h"

#include <algorithm>

#include "frame/state/saved_int.h"

namespace torvane {
namespace {

const SavedInt kFreeTimes("JackpotFreeTimes");

}  // namespace

int JackpotModle::GetFreeCount() const {
  return kFreeTimes.Get();
}

void JackpotModle::ChangeFreeCount(int count) {
  kFreeTimes.Set(std::max(SaturatingAdd(GetFreeCount(), count), 0));
  OnChangeFreeTimes.Raise();
}

}  // namespace torvane
