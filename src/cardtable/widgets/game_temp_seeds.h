#pragma once

#include "farm/big_num.h"
#include "frame/singleton.h"

namespace torvane {

class Animator;
class Label;

/// The seeds won in this level, which the level-complete panel credits to the farm.
class GameTempSeeds : public MonoSingleton<GameTempSeeds> {
 public:
  void Bind(Binder& bind) override;
  void OnEnable() override;

  /// One table pick, at that length of the run.
  void AddSeeds(int combo);
  void RefreshContent();

  BigNum tempSeedCount;

 private:
  Ref<Label> textSeedCount;
  Ref<Label> textAdd;
  Ref<Animator> animator;
};

}  // namespace torvane
