#pragma once

#include <array>
#include <bitset>
#include <string>
#include <vector>

#include "engine/animation/ease.h"

namespace torvane {

/// What a track can move. Show and Sprite jump from key to key; the others glide.
enum class Channel { X, Y, Angle, ScaleX, ScaleY, Alpha, Red, Green, Blue, Fill, Show, Sprite };
inline constexpr int kChannelCount = Index(Channel::Sprite) + 1;
using Channels = std::bitset<kChannelCount>;

/// The value of every channel of one node or bone. Sprite is an index into its file's sprite names.
struct Pose {
  static constexpr int kOwnSprite = -1;

  float& operator[](Channel channel) { return values[Index(channel)]; }
  float operator[](Channel channel) const { return values[Index(channel)]; }

  std::array<float, kChannelCount> values{0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, kOwnSprite};
};

struct Track {
  struct Key {
    float time;
    float value;
    /// Of the way to this key.
    Ease ease;
  };

  float Sample(float time) const;

  int target = 0;
  Channel channel = Channel::X;
  /// If above 0, the keys repeat this often.
  float period = 0;
  std::vector<Key> keys;
};

struct AnimationClip {
  struct Event {
    float time;
    std::string call;
    std::string where;
  };

  std::string name;
  std::string where;
  float length = 0;
  bool loop = false;
  /// Seconds over which the pose before it fades into it.
  float blend = 0;
  std::vector<Track> tracks;

  // For animators only.
  std::vector<Event> events;
  std::vector<std::string> triggers;
  /// "name=value" of the integer parameter that starts it.
  std::string condition;
  std::string next;
  /// Whether its trigger starts it over while it is the current clip.
  bool restart = true;
};

/// Turns one clip at a time into poses. Positions and angles are added to the resting pose, scales multiply
/// it, and the other channels replace it.
class ClipPlayer {
 public:
  /// One for each target of the tracks; stops the clip.
  void SetRest(std::vector<Pose> restingPoses);
  /// Null for the resting pose.
  void Start(const AnimationClip* newClip, bool looping, bool blended = true);
  /// By this frame's time; a clip that was started in this frame stays at 0.
  void Advance(float speed);

  const AnimationClip* Current() const { return clip; }
  /// Since the start, over all loops.
  double Time() const { return time; }
  bool Loops() const { return loop; }
  bool Ended() const;
  /// Nothing will move any more.
  bool Settled() const { return Ended() && time >= blend; }

  const std::vector<Pose>& Poses() const { return poses; }
  /// The channels that the last Start or Advance set, those that went back to rest included.
  Channels Moved(int target) const { return moved[target]; }

 private:
  void Sample();

  const AnimationClip* clip = nullptr;
  double time = 0;
  long startFrame = 0;
  float blend = 0;
  bool loop = false;
  std::vector<Pose> rest;
  std::vector<Pose> before;
  std::vector<Pose> poses;
  std::vector<Channels> moved;
};

}  // namespace torvane
