#pragma once

#include <vector>

#include "engine/animation/animated.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace torvane {

/// Throws out small sprites, starting over whenever it is activated. A pair of numbers is a random range.
class Particles final : public Graphic, Animated {
 public:
  void Restart();
  int LivingCount() const { return static_cast<int>(living.size()); }

  void Bind(Binder& bind) override;
  void OnEnable() override;
  void Draw(DrawList& list) override;
  /// Particles born for ever are a decoration.
  void OnArrange(DrawScope& scope) override;

 private:
  struct Particle {
    const SpriteData* sprite;
    Color color;
    /// For a trail: where in the world the node was at its birth.
    Vec2 source;
    Vec2 position;
    Vec2 velocity;
    float size;
    float angle;
    float spin;
    float tumblePhase;
    float life;
    float age = 0;
  };

  void Animate() override;
  void Simulate(float seconds);
  void Emit();

  /// Each particle takes one of each at random.
  std::vector<Sprite> sprites;
  std::vector<Color> colors{kWhite};
  /// So many at once after `delay`, then `rate` a second for `duration` (0: for ever).
  int count = 0;
  float rate = 0;
  float delay = 0;
  float duration = 0;
  /// Starts as if it had been running for a while.
  bool warm = false;
  /// Particles stay behind when the node moves.
  bool trail = false;
  /// The box around the node in which they are born.
  Vec2 area{0};
  Vec2 life{1};
  Vec2 speed{0};
  /// Degrees: the middle (90 is up) and the width of the fan.
  float direction = 90;
  float spread = 360;
  float gravity = 0;
  /// How fast they slow down: by a factor of e in 1 / drag seconds.
  float drag = 0;
  /// Factors on the sprite's size: at birth, and of that at death.
  Vec2 sizes{1};
  float grow = 1;
  /// Swells from nothing and shrinks to nothing.
  bool twinkle = false;
  /// Degrees a second.
  Vec2 spin{0};
  /// Flips a second, like a tossed coin.
  float tumble = 0;
  /// The last share of its life, in which a particle fades.
  float fade = 0.3f;
  bool additive = false;

  std::vector<Particle> living;
  float clock = 0;
  float owed = 0;
  bool burst = false;
  bool emitting = false;
};

}  // namespace torvane
