#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animated.h"
#include "engine/animation/keyframes.h"
#include "engine/render/sprite.h"
#include "engine/scene/transform.h"
#include "engine/ui/graphic.h"

namespace torvane {

struct AnimationFile;

/// A cut-out figure: the bones of a rig, dressed in the sprites of a skin. It stands still while inactive.
class Skeleton final : public Graphic, Animated {
 public:
  /// An empty skin is the rig's own. Stops the animation.
  void SetRig(std::string_view name, std::string_view skinName = {});
  /// The animation goes on.
  void SetSkin(std::string_view name);

  /// Replaces the current animation and the queue. A one-shot holds its last pose. Throws for an unknown
  /// name.
  void Play(std::string_view animation, bool loop);
  /// Starts `after` seconds after the one before it began or, with 0, at that one's end.
  void Queue(std::string_view animation, bool loop, float after = 0);
  /// Empty before the first Play.
  std::string_view Current() const;
  float LengthOf(std::string_view animation) const { return Need(animation).length; }

  void SetTimeScale(float value) { timeScale = value; }

  void Bind(Binder& bind) override;
  void OnBuilt() override;
  void OnEnable() override;
  void Draw(DrawList& list) override;
  /// A looping animation is a decoration.
  void OnArrange(DrawScope& scope) override;

 private:
  struct Queued {
    const AnimationClip* clip;
    bool loop;
    float after;
  };

  /// One of the rig's sprite names in the present skin.
  struct Part {
    Sprite sprite;
    /// Where the skin's own parts were drawn: their frame's lower left corner, from the rig's origin.
    std::optional<Vec2> corner;
  };

  struct Placed {
    Transform space;
    float alpha = 1;
  };

  void Animate() override;
  const AnimationClip& Need(std::string_view animation) const;

  std::string rigName;
  std::string skin;
  std::string firstAnimation;
  bool firstLoops = false;
  float timeScale = 1;
  const AnimationFile* rig = nullptr;
  std::vector<Part> parts;
  /// Of each bone at rest, from the rig's origin.
  std::vector<Vec2> joints;
  /// Scratch space for Draw.
  std::vector<Placed> placed;
  ClipPlayer player;
  std::vector<Queued> queue;
};

}  // namespace torvane
