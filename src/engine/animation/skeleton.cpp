/*
 * Poses and draws a figure made of bones. SetRig hands the resting poses to the player and calls
 * SetSkin, which finds the sprites and works out where each bone's joint lies; Play and Queue
 * choose clips, and Animate moves the player and the queue on. Draw combines the player's poses
 * with the joints, first placing all bones and then drawing their sprites. A rig must be set
 * before a skin or a clip can be.
 */
#include "engine/animation/skeleton.h"
#include "engine/ui/draw_order.h"

#include "engine/animation/animation_file.h"
#include "engine/core/error.h"
#include "engine/render/draw_list.h"
#include "engine/scene/binder.h"
#include "engine/time/frame_time.h"

namespace torvane {

TORVANE_COMPONENT(Skeleton);

void Skeleton::Bind(Binder& bind) {
  Graphic::Bind(bind);
  bind.Field("rig", rigName).Field("skin", skin).Field("timeScale", timeScale);
  bind.Field("animation", firstAnimation).Field("loop", firstLoops);
}

void Skeleton::OnBuilt() {
  SetRig(rigName, skin);
  if (firstAnimation.empty()) firstAnimation = rig->defaultClip;
  // It loops if either the field or the clip itself asks for it.
  if (!firstAnimation.empty()) Play(firstAnimation, firstLoops || Need(firstAnimation).loop);
}

void Skeleton::OnEnable() {
  StartAnimating(*this);
}

void Skeleton::SetRig(std::string_view name, std::string_view skinName) {
  const AnimationFile& file = AnimationFile::Named(name);
  if (!file.isSkeleton) throw Error("{} is a controller, not a rig", file.fileName);
  rig = &file;
  // A target that has no bone keeps the default pose.
  std::vector<Pose> rest(file.targets.size());
  for (const auto& bone : file.bones) rest[bone.target] = bone.rest;
  player.SetRest(std::move(rest));
  // The queued clips are pointers into the former rig's file.
  queue.clear();
  placed.resize(file.bones.size());
  // Nothing is drawn if the skin turns out not to fit.
  parts.assign(file.sprites.size(), {});
  joints.assign(file.bones.size(), Vec2(0));
  SetSkin(skinName.empty() ? file.skin : skinName);
}

void Skeleton::SetSkin(std::string_view name) {
  if (!rig) throw Error("{} has no rig", GetNode().Path());
  // Collected apart from the present parts, so a missing sprite throws before the old skin is
  // touched.
  std::vector<Part> found;
  for (const auto& [pattern, where] : rig->sprites) {
    const bool ofSkin = pattern.starts_with('$');
    // With the skin "red", the pattern "$_arm" becomes "red_arm"; a name without the sign is the
    // same in every skin.
    const std::string spriteName = ofSkin ? std::string(name) + pattern.substr(1) : pattern;
    const int index = static_cast<int>(found.size());
    Part& part = found.emplace_back(Sprite::Find(spriteName));
    // A sprite may be missing only if an optional bone uses it.
    const auto mayLack = [index](const auto& bone) { return bone.sprite == index && bone.optional; };
    if (!part.sprite && std::ranges::none_of(rig->bones, mayLack)) {
      throw Error("{}: there is no sprite \"{}\"", where, spriteName);
    }
    if (!part.sprite || !ofSkin) continue;
    const Vec2 size = part.sprite.Size();
    // The rig's origin is measured from the frame's left and top: an origin of (50, 80) in a 100
    // by 100 frame puts the lower left corner at (-50, -20). Without one, the frame is centred.
    part.corner = rig->origin ? Vec2(-rig->origin->x, rig->origin->y - size.y) : size * -0.5f;
  }
  parts = std::move(found);
  skin = std::string(name);

  // Parents must come before their children in this order, both here and in Draw, because a child
  // reads its parent's result.
  for (const int i : rig->boneOrder) {
    const auto& bone = rig->bones[i];
    // A given place wins over the pivot of the bone's own part, and a bone with neither shares its
    // parent's joint.
    if (bone.at) {
      joints[i] = *bone.at;
    } else if (bone.sprite >= 0 && parts[bone.sprite].corner) {
      joints[i] = *parts[bone.sprite].corner + parts[bone.sprite].sprite.Data().pivot;
    } else {
      joints[i] = bone.parent >= 0 ? joints[bone.parent] : Vec2(0);
    }
  }
}

const AnimationClip& Skeleton::Need(std::string_view animation) const {
  const AnimationClip* clip = rig ? rig->FindClip(animation) : nullptr;
  if (!clip) throw Error("{} has no animation \"{}\"", rig ? rig->fileName : GetNode().Path(), animation);
  return *clip;
}

void Skeleton::Play(std::string_view animation, bool loop) {
  // An unknown name throws before the player or the queue changes. There is no blending while
  // inactive or from no clip at all.
  player.Start(&Need(animation), loop, IsLive() && player.Current());
  queue.clear();
}

void Skeleton::Queue(std::string_view animation, bool loop, float after) {
  if (!player.Current()) return Play(animation, loop);
  queue.push_back({&Need(animation), loop, after});
}

std::string_view Skeleton::Current() const {
  return player.Current() ? std::string_view(player.Current()->name) : "";
}

void Skeleton::Animate() {
  if (player.Settled() && queue.empty()) return;
  player.Advance(timeScale);
  if (queue.empty()) return;
  // Copied, because the entry is erased before it is used.
  const Queued next = queue.front();
  // The player's time counts over all loops, so with no `after` a looping clip gives way at the
  // end of its first loop.
  if (player.Time() + kTimeSlack < (next.after > 0 ? next.after : player.Current()->length)) return;
  queue.erase(queue.begin());
  player.Start(next.clip, next.loop);
}

void Skeleton::OnArrange(DrawScope& scope) {
  if (player.Current() && player.Loops()) scope.ambient = true;
  Graphic::OnArrange(scope);
}

void Skeleton::Draw(DrawList& list) {
  if (!rig) return;
  using enum Channel;
  const Transform& world = GetNode().WorldTransform();
  const Placed top{world * Transform{.x = {rig->scale, 0, 0}, .y = {0, rig->scale, 0}}};
  for (const int i : rig->boneOrder) {
    const auto& bone = rig->bones[i];
    const Pose& pose = player.Poses()[bone.target];
    const Placed& above = bone.parent >= 0 ? placed[bone.parent] : top;
    // Joints are stored from the rig's origin, but a bone's transform is relative to its parent.
    const Vec2 joint = joints[i] - (bone.parent >= 0 ? joints[bone.parent] : Vec2(0));
    const float cosine = std::cos(Radians(pose[Angle]));
    const float sine = std::sin(Radians(pose[Angle]));
    const Transform local{.x = Vec3(cosine, sine, 0) * pose[ScaleX],
                          .y = Vec3(-sine, cosine, 0) * pose[ScaleY],
                          .origin = {joint.x + pose[X], joint.y + pose[Y], 0}};
    // Alpha and Show multiply down the tree, so hiding a bone hides its children too.
    placed[i] = {above.space * local, above.alpha * Clamp01(pose[Alpha]) * pose[Show]};
  }

  // Drawing follows the order of the bone list, not parentage, so a child can lie behind its
  // parent.
  for (size_t i = 0; i < placed.size(); ++i) {
    const Pose& pose = player.Poses()[rig->bones[i].target];
    const int swapped = static_cast<int>(pose[Channel::Sprite]);
    const int index = swapped == Pose::kOwnSprite ? rig->bones[i].sprite : swapped;
    if (index < 0 || !parts[index].sprite || placed[i].alpha <= 0) continue;
    const SpriteData& sprite = parts[index].sprite.Data();
    const bool asDrawn = parts[index].corner && !rig->bones[i].loose;
    // A part drawn in the shared frame keeps its place there: with its corner at (-50, -20) and
    // the joint at (-30, 10), it starts at (-20, -30) in the bone's space. Others hang by their
    // pivot.
    const Vec2 corner = asDrawn ? *parts[index].corner - joints[i] : -sprite.pivot;
    const Color tint = Color{pose[Red], pose[Green], pose[Blue], placed[i].alpha} * GetColor();
    list.SetSpace(placed[i].space);
    list.Add(sprite, {corner, corner + sprite.size}, list.Shade(tint));
  }
  // Leaves the list in the node's own space again, not in the last bone's.
  list.SetSpace(world);
}

}  // namespace torvane
