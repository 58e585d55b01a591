/*
 * Calculates the poses of a clip from its keys. Each sample starts again from the resting poses,
 * so nothing adds up over frames, and records which channels the owner has to write.
 */
#include "engine/animation/keyframes.h"

#include "engine/core/math.h"
#include "engine/time/frame_time.h"

namespace torvane {
namespace {

bool Glides(Channel channel) {
  return channel < Channel::Show;
}

// A value of 20 on a resting x of 100 gives 120, and 1.5 on a resting scale of 2 gives 3; later
// channels replace the rest.
float Combine(Channel channel, float rest, float value) {
  if (channel <= Channel::Angle) return rest + value;
  return channel <= Channel::ScaleY ? rest * value : value;
}

}  // namespace

float Track::Sample(float time) const {
  if (period > 0) time = std::fmod(time, period);
  const auto next = std::ranges::upper_bound(keys, time + static_cast<float>(kTimeSlack), {}, &Key::time);
  if (next == keys.begin()) return next->value;
  const Key& last = *(next - 1);
  if (next == keys.end() || !Glides(channel)) return last.value;
  return Lerp(last.value, next->value, Eased(next->ease, (time - last.time) / (next->time - last.time)));
}

void ClipPlayer::SetRest(std::vector<Pose> restingPoses) {
  poses = rest = std::move(restingPoses);
  moved.assign(rest.size(), {});
  Start(nullptr, false);
}

void ClipPlayer::Start(const AnimationClip* newClip, bool looping, bool blended) {
  blend = newClip && blended ? newClip->blend : 0;
  before = poses;
  clip = newClip;
  loop = looping && clip && clip->length > 0;
  time = 0;
  startFrame = FrameNumber();
  Sample();
}

void ClipPlayer::Advance(float speed) {
  // Time stands still in the frame of the start, so the first pose gets drawn.
  if (startFrame != FrameNumber()) time += FrameTime() * std::max(speed, 0.0f);
  Sample();
}

bool ClipPlayer::Ended() const {
  return !clip || (!loop && time + kTimeSlack >= clip->length);
}

void ClipPlayer::Sample() {
  for (size_t i = 0; i < poses.size(); ++i) {
    // Runs before the poses are reset: a channel that was off its rest is marked once more, so
    // that it returns when the new clip does not move it.
    for (int c = 0; c < kChannelCount; ++c) moved[i][c] = poses[i].values[c] != rest[i].values[c];
  }
  poses = rest;
  if (!clip) return;

  const auto at = static_cast<float>(loop ? std::fmod(time, clip->length) : Ended() ? clip->length : time);
  for (const Track& track : clip->tracks) {
    poses[track.target][track.channel] =
        Combine(track.channel, rest[track.target][track.channel], track.Sample(at));
    moved[track.target].set(Index(track.channel));
  }
  // Also covers a blend of 0, by which the next line would divide.
  if (time >= blend) return;

  const float weight = Eased(Ease::OutQuad, static_cast<float>(time) / blend);
  for (size_t i = 0; i < poses.size(); ++i) {
    for (int c = 0; Glides(static_cast<Channel>(c)); ++c) {
      poses[i].values[c] = Lerp(before[i].values[c], poses[i].values[c], weight);
    }
  }
}

}  // namespace torvane
