#pragma once

#include <vector>

#include "engine/animation/ease.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/ui/draw_order.h"
#include "engine/ui/image.h"

namespace torvane {

/// Fades its image out and in.
class SparkAni : public Component {
 public:
  void OnStart() override;
};

/// Fades its image out and in, out of step with its neighbours.
class SpotAni : public Component {
 public:
  void OnStart() override;
};

/// A glint of sunlight of a random size.
class SunAni : public Component {
 public:
  void OnStart() override;
};

/// Its image closes and opens in turn.
class EyeAni : public Decoration {
 public:
  void Bind(Binder& bind) override;
  void OnEnable() override;

 private:
  Routine Blink();

  Ref<Image> image;
  float aniTime = 0.1f;
  float interval = 1;
};

/// Shows a list of sprites one after another on its image.
class ImageAni : public Decoration {
 public:
  void Bind(Binder& bind) override;
  void OnEnable() override;

 private:
  Routine Cycle();

  std::vector<Sprite> sprite;
  float time = 0.1f;
};

/// The same on the card table, whose pictures are images too.
class SpriteAni : public ImageAni {};

/// Swells and shrinks.
class ButtonAni : public Component {
 public:
  void Bind(Binder& bind) override;
  void OnEnable() override;

 private:
  Vec3 targetScale{1.05f};
  float time = 0.5f;
  Ease ease = Ease::InOutSine;
};

/// The heartbeat of the mark on a hard level.
class HardLevelAni : public Decoration {
 public:
  void OnStart() override;

 private:
  void Ani();
};

}  // namespace torvane
