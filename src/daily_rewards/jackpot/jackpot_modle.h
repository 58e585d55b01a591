#pragma once

#include "engine/core/signal.h"
#include "frame/singleton.h"

namespace torvane {

class JackpotModle : public BaseSingleton<JackpotModle> {
 public:
  Signal<> OnChangeFreeTimes;

  int GetFreeCount() const;
  void ChangeFreeCount(int count);
};

}  // namespace torvane
