/*
 * Keeps a list of short-lived sprites and draws them from their age. Being enabled calls Restart,
 * which checks the lists that Emit picks from and clears the counters; after that each Animate
 * runs one Simulate step, which moves the living, drops the expired and then emits. Draw changes
 * no particle: size, flip, angle and fade are worked out from its age and birth values.
 */
#include "engine/animation/particles.h"
#include "engine/ui/draw_order.h"

#include "engine/animation/ease.h"
#include "engine/core/app_local.h"
#include "engine/core/error.h"
#include "engine/core/random.h"
#include "engine/render/draw_list.h"
#include "engine/scene/binder.h"
#include "engine/time/frame_time.h"

namespace torvane {
namespace {

/// Apart from the game's own, whose numbers must not depend on effects.
AppLocal<RandomSource> particleRandom{[] { return RandomSource(1); }};

float Within(Vec2 range) {
  return particleRandom->Range(range.x, range.y);
}

float Around(float width) {
  return Within({-width / 2, width / 2});
}

// The list must not be empty; Restart throws before an empty one can get here.
template <class T>
const T& AnyOf(const std::vector<T>& list) {
  return list[particleRandom->Range(0, static_cast<int>(list.size()))];
}

}  // namespace

TORVANE_COMPONENT(Particles);

void Particles::Bind(Binder& bind) {
  Graphic::Bind(bind);
  bind.Field("sprites", sprites).Field("colors", colors).Field("count", count).Field("rate", rate);
  bind.Field("delay", delay).Field("duration", duration).Field("warm", warm).Field("trail", trail);
  bind.Field("area", area).Field("life", life).Field("speed", speed).Field("direction", direction);
  bind.Field("spread", spread).Field("gravity", gravity).Field("drag", drag).Field("sizes", sizes);
  bind.Field("grow", grow).Field("twinkle", twinkle).Field("spin", spin).Field("tumble", tumble);
  bind.Field("fade", fade).Field("additive", additive);
}

void Particles::OnEnable() {
  StartAnimating(*this);
  Restart();
}

void Particles::Restart() {
  // A warm start runs coarse steps until the clock reaches the longest life; a life.y of 1 takes
  // about ten.
  constexpr float kWarmingStep = 0.1f;
  if (sprites.empty() || colors.empty()) throw Error("{} needs sprites and colours", GetNode().Path());
  living.clear();
  clock = owed = 0;
  burst = false;
  emitting = true;
  while (warm && clock < life.y) Simulate(kWarmingStep);
}

void Particles::Animate() {
  Simulate(FrameTime());
}

void Particles::Simulate(float seconds) {
  // The exponential keeps the slowing independent of the frame rate: two steps of 0.05 s multiply
  // to the same factor as one of 0.1 s.
  const float slowing = std::exp(-drag * seconds);
  for (Particle& particle : living) {
    particle.age += seconds;
    particle.velocity = (particle.velocity - Vec2(0, gravity * seconds)) * slowing;
    particle.position += particle.velocity * seconds;
  }
  std::erase_if(living, [](const Particle& particle) { return particle.age >= particle.life; });

  clock += seconds;
  if (!emitting || clock < delay) return;
  if (!std::exchange(burst, true)) owed = static_cast<float>(count);
  // The fraction carries over: at a rate of 25, a step of 0.1 s owes 2.5, emits 2 and keeps 0.5,
  // so the next such step emits 3.
  for (owed += rate * seconds; owed >= 1; --owed) Emit();
  // Without a rate, emission ends right after the burst; particles already born live on.
  emitting = rate > 0 && (duration <= 0 || clock < delay + duration);
}

void Particles::Emit() {
  const float heading = Radians(direction + Around(spread));
  living.push_back({.sprite = &AnyOf(sprites).Data(),
                    .color = AnyOf(colors),
                    .source = trail ? Vec2(GetNode().WorldPosition()) : Vec2(0),
                    .position = {Around(area.x), Around(area.y)},
                    .velocity = Vec2(std::cos(heading), std::sin(heading)) * Within(speed),
                    .size = Within(sizes),
                    .angle = spin == Vec2(0) ? 0 : Around(360),
                    .spin = Within(spin),
                    .tumblePhase = tumble == 0 ? 0 : Around(1),
                    .life = Within(life)});
}

void Particles::OnArrange(DrawScope& scope) {
  if (rate > 0 && duration <= 0) scope.ambient = true;
  Graphic::OnArrange(scope);
}

void Particles::Draw(DrawList& list) {
  const Node& node = GetNode();
  for (const Particle& particle : living) {
    const float t = particle.age / particle.life;
    const float scale =
        particle.size * Lerp(1.0f, grow, Eased(Ease::OutQuad, t)) * (twinkle ? std::sin(t * kPi) : 1);
    // The cosine narrows the sprite to nothing and widens it again; with tumble and phase at 0 it
    // stays 1.
    const float flip = std::cos(2 * kPi * (particle.tumblePhase + tumble * particle.age));
    // Brings the birthplace from the world into the node's present space, so that the drawn
    // particle does not follow the node.
    const Vec2 source = trail ? node.WorldTransform().Unproject(particle.source).value_or(Vec2(0)) : Vec2(0);
    Color tint = particle.color * GetColor();
    // With a fade of 0.3, a particle at 0.85 of its life has 0.15 left and so half its alpha.
    if (1 - t < fade) tint.a *= (1 - t) / fade;
    list.Add(*particle.sprite, source + particle.position,
             particle.sprite->size * Vec2(std::abs(flip), 1) * scale,
             particle.angle + particle.spin * particle.age, list.Shade(tint, additive));
  }
}

}  // namespace torvane
