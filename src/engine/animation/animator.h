#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animated.h"
#include "engine/animation/keyframes.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace torvane {

struct AnimationFile;
class Graphic;
class Group;

/// Plays the clips of a controller on its node and on nodes below it. Whenever it is activated or enabled it
/// starts over in its default clip; a finished clip leaves its nodes alone.
class Animator final : public Component, Animated {
 public:
  /// The nodes rest as they are now.
  void SetController(std::string_view name);

  /// Takes effect in this frame's animation phase. Ignored while the node is inactive.
  void SetTrigger(std::string_view trigger);
  void SetInteger(std::string_view parameter, int value);
  int Integer() const { return integer; }
  void SetSpeed(float value) { speed = value; }
  /// Whether that is the current clip, playing or finished.
  bool IsInState(std::string_view clipName) const;

  void Bind(Binder& bind) override;
  void OnBuilt() override;
  void OnEnable() override;
  void OnDisable() override;
  /// A looping clip is a decoration.
  void OnArrange(DrawScope& scope) override;

 private:
  struct Target {
    Ref<Node> node;
    Ref<Group> group;
    Ref<Graphic> graphic;
    Sprite ownSprite;
  };

  void Animate() override;
  void Enter(const AnimationClip* clip, bool blended = true);
  const AnimationClip* ClipOfCondition() const;
  void ApplyPoses();
  void RaiseEvents();

  std::string controllerName;
  const AnimationFile* controller = nullptr;
  std::vector<Target> targets;
  ClipPlayer player;
  std::vector<const AnimationClip*> triggered;
  std::string condition;
  int integer = 0;
  float speed = 1;
  /// Of the current clip, counted over all its loops.
  size_t eventsRaised = 0;
  bool settled = true;
};

}  // namespace torvane
