#pragma once

#include "engine/core/math.h"
#include "frame/singleton.h"

namespace torvane {

class Animator;
class Image;
class Skeleton;

/// The meter that fills with the table cards taken, across levels, and is cashed for one more hand card.
class UI_CardBonus : public MonoSingleton<UI_CardBonus> {
 public:
  void Bind(Binder& bind) override;

  void Init();
  void ResetData();
  void ChangeValue(int value, Vec3 pos);
  void Bonus();

 private:
  void ShowFull(bool full);

  Ref<Animator> animator;
  Ref<Image> slider;
  Ref<Skeleton> ani;
  int maxValue = 1;
  int currentValue = 0;
  /// It has rung since it was last emptied.
  bool isFull = false;
};

}  // namespace torvane
