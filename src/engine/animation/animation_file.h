#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/keyframes.h"
#include "engine/core/math.h"

namespace torvane {

/// An animator's controller or a skeleton's rig, as docs/animation.md describes them.
struct AnimationFile {
  /// A name, and the "file:line" that first uses it.
  struct Mention {
    std::string name;
    std::string where;
  };

  struct Bone {
    std::string name;
    std::string where;
    /// Index of a bone, or -1.
    int parent = -1;
    /// Index of a sprite name, or -1.
    int sprite = -1;
    /// From the rig's origin. Without it, the joint is where the skin has its part's pivot.
    std::optional<Vec2> at;
    /// A skin may lack its sprite.
    bool optional = false;
    /// Its part of the skin has its pivot on the joint, instead of lying as it was drawn.
    bool loose = false;
    Pose rest;
    /// Index of the target that moves it, or -1.
    int target = -1;
  };

  /// The file of that name below animations/, read once for each App. Throws an Error with file and line.
  static const AnimationFile& Named(std::string_view name);
  static AnimationFile Parse(std::string fileName, std::string_view text);
  /// Makes Named find a file that is not among the assets.
  static void Define(std::string_view name, std::string_view text);

  /// Null if there is none.
  const AnimationClip* FindClip(std::string_view name) const;

  std::string fileName;
  bool isSkeleton = false;
  /// The nodes or bones that tracks move; an empty name is the animator's own node.
  std::vector<Mention> targets;
  std::vector<Mention> sprites;
  std::vector<AnimationClip> clips;
  std::string defaultClip;

  // For skeletons only.
  std::string skin;
  /// The point of the skin's picture, counted from its top left, that lies on the node. Else its centre.
  std::optional<Vec2> origin;
  float scale = 1;
  /// Back to front.
  std::vector<Bone> bones;
  /// Indices of the bones, parents before their children.
  std::vector<int> boneOrder;
};

}  // namespace torvane
