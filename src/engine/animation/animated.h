#pragma once

namespace torvane {

class Component;

/// The part of a component that moves in the frame's animation phase, after the tweens.
class Animated {
 protected:
  ~Animated() = default;
  /// From OnEnable. Animate is then called every frame for as long as `self` is live.
  void StartAnimating(Component& self);

 private:
  friend void StepAnimations();
  virtual void Animate() = 0;

  bool listed = false;
};

/// For the App: moves animators, skeletons and particles on.
void StepAnimations();

}  // namespace torvane
