#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/ui/draw_order.h"

namespace torvane {

/// Blows across the screen from the left, sinking, again and again.
class LeafAni : public Decoration {
 public:
  void Bind(Binder& bind) override;
  void OnStart() override;

 private:
  void Drift();

  float speed = 100;
  Vec3 startPos{0};
  Vec3 endPos{0};
};

/// Drives along its row, coming back in from the other side.
class CarAni : public Decoration {
 public:
  void Bind(Binder& bind) override;
  void OnStart() override;

 private:
  void Drive();

  float speed = 100;
  bool isRight = false;
  float target = 0;
  Vec3 startPos{0};
};

/// Bobs a little, each cloud in its own way.
class CloudAni : public Component {
 public:
  void OnStart() override;
};

/// Floats to a point just above its anchor and back.
class ColudAni : public Component {
 public:
  void OnStart() override;
};

/// Turns for ever.
class Rotate : public Component {
 public:
  void Bind(Binder& bind) override;
  void OnStart() override;

 private:
  float oneCircleTime = 1;
  bool isClockwise = true;
};

/// Runs round a list of local points, as the spark that circles a finished task does.
class TasktrialAni : public Component {
 public:
  void Bind(Binder& bind) override;
  void OnEnable() override;

 private:
  std::vector<Vec3> node;
  float time = 1;
};

}  // namespace torvane
