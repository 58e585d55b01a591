#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/draw_order.h"

namespace torvane {

class Skeleton;

/// A bee that drops by every few seconds.
class MainBeeAni : public Decoration {
 public:
  void Bind(Binder& bind) override;
  void OnEnable() override;

 private:
  Routine Visit();

  Ref<Skeleton> sg;
};

/// A cow that walks in and stays to graze.
class MainCowAni : public Decoration {
 public:
  void Bind(Binder& bind) override;
  void OnEnable() override;

 private:
  Ref<Skeleton> sg;
};

/// An animal that does its one trick every few seconds.
class MapAnimalAni : public Decoration {
 public:
  void Bind(Binder& bind) override;
  void OnEnable() override;

 private:
  Routine Perform();

  Ref<Skeleton> skeletonGraphic;
  std::string aniName;
};

}  // namespace torvane
