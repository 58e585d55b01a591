/*
 * Plays a controller's clips by writing to the nodes that they name. SetController finds the nodes
 * and records how they rest; targets, resting poses and the player's poses share one index from
 * then on. Triggers and integer changes on a live animator only queue clips, and Animate starts
 * them in the animation phase before it moves time on, applies the poses and raises events. Once
 * `settled`, it does nothing until another clip is entered.
 */
#include "engine/animation/animator.h"
#include "engine/ui/draw_order.h"

#include "engine/animation/animation_file.h"
#include "engine/core/error.h"
#include "engine/core/guard.h"
#include "engine/scene/binder.h"
#include "engine/time/frame_time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace torvane {

TORVANE_COMPONENT(Animator);

void Animator::Bind(Binder& bind) {
  bind.Field("controller", controllerName).Field("speed", speed);
}

void Animator::OnBuilt() {
  SetController(controllerName);
}

void Animator::SetController(std::string_view name) {
  const AnimationFile& file = AnimationFile::Named(name);
  if (file.isSkeleton) throw Error("{} is a rig, not a controller", file.fileName);
  // Targets and resting poses are gathered in locals and stored only after all checks, so an error
  // leaves the previous controller and its targets in use.
  std::vector<Target> found;
  std::vector<Pose> rest;
  for (const auto& [targetName, where] : file.targets) {
    Node* node = targetName.empty() ? &GetNode() : GetNode().Find(targetName);
    if (!node) node = GetNode().FindBelow(targetName);
    if (!node) throw Error("{}: there is no \"{}\" below {}", where, targetName, GetNode().Path());
    const Target& target = found.emplace_back(node, node->Get<Group>(), node->Get<Graphic>());
    const Vec2 at = node->AnchoredPosition();
    const Vec3 scale = node->LocalScale();
    const Color color = target.graphic ? target.graphic->GetColor() : kWhite;
    const Image* image = node->Get<Image>();
    // The values must stand in the order of Channel, which indexes a Pose. Where a component is
    // missing, neutral values take its place: alpha 1, white, full fill.
    rest.push_back({{at.x, at.y, node->LocalAngles().z, scale.x, scale.y,
                     target.group ? target.group->Alpha() : 1, color.r, color.g, color.b,
                     image ? image->FillAmount() : 1, node->ActiveSelf() ? 1.0f : 0.0f, Pose::kOwnSprite}});
    if (image) found.back().ownSprite = image->GetSprite();
  }
  for (const AnimationClip& clip : file.clips) {
    for (const Track& track : clip.tracks) {
      Target& target = found[track.target];
      // A group is added only where a clip fades the node; its resting alpha was already taken as
      // 1 above.
      if (track.channel == Channel::Alpha && !target.group) target.group = target.node->Add<Group>();
      const bool needsImage = track.channel == Channel::Fill || track.channel == Channel::Sprite;
      if ((needsImage && !target.node->Get<Image>()) || (track.channel == Channel::Red && !target.graphic)) {
        throw Error("{}: {} has no image for this clip", clip.where, target.node->Path());
      }
    }
  }
  for (const auto& [spriteName, where] : file.sprites) {
    if (!Sprite::Find(spriteName)) throw Error("{}: there is no sprite \"{}\"", where, spriteName);
  }
  controller = &file;
  targets = std::move(found);
  player.SetRest(std::move(rest));
  // A live animator gets no further OnEnable by itself, so the new controller is started by hand.
  if (IsLive()) OnEnable();
}

void Animator::SetTrigger(std::string_view trigger) {
  if (!controller || !IsActive()) return;
  for (const AnimationClip& clip : controller->clips) {
    // The first clip in the file with this trigger wins, and it is only queued here.
    if (std::ranges::count(clip.triggers, trigger) > 0) return triggered.push_back(&clip);
  }
  // Reported and not thrown: the caller's own work, closing a panel say, matters more than the clip.
  ReportCaught(Error("{} of {} has no trigger \"{}\"", controller->fileName, GetNode().Path(), trigger));
}

void Animator::SetInteger(std::string_view parameter, int value) {
  integer = value;
  const std::string wanted = fmt::format("{}={}", parameter, value);
  // The condition is stored even if the animator is not live, and OnEnable then picks its clip.
  // Setting the same value again does not restart anything.
  if (std::exchange(condition, wanted) == wanted || !IsLive()) return;
  if (const AnimationClip* clip = ClipOfCondition()) triggered.push_back(clip);
}

const AnimationClip* Animator::ClipOfCondition() const {
  if (!controller || condition.empty()) return nullptr;
  const auto clip = std::ranges::find(controller->clips, condition, &AnimationClip::condition);
  return clip == controller->clips.end() ? nullptr : &*clip;
}

bool Animator::IsInState(std::string_view clipName) const {
  return player.Current() && player.Current()->name == clipName;
}

void Animator::OnEnable() {
  if (!controller) return;
  StartAnimating(*this);
  const AnimationClip* clip = ClipOfCondition();
  // Without a matching condition or a default clip this enters null, which puts the nodes at rest.
  Enter(clip ? clip : controller->FindClip(controller->defaultClip), false);
}

void Animator::OnDisable() {
  // Triggers that were still waiting must not fire when the animator is enabled again.
  triggered.clear();
  // A pulse that is switched off must not stay half swollen.
  if (IsActive() && player.Loops()) Enter(nullptr);
}

void Animator::OnArrange(DrawScope& scope) {
  if (player.Current() && player.Loops()) scope.ambient = true;
}

// Start samples the clip at time 0, so the nodes take their first pose at once. Resetting
// eventsRaised also tells a running RaiseEvents that the clip was started over.
void Animator::Enter(const AnimationClip* clip, bool blended) {
  player.Start(clip, clip && clip->loop, blended);
  eventsRaised = 0;
  settled = false;
  ApplyPoses();
}

void Animator::Animate() {
  // The queue is taken out first, because entering a clip can switch nodes off and so reach
  // OnDisable, which clears `triggered`. Of several queued clips the last one entered stays.
  for (const AnimationClip* clip : std::exchange(triggered, {})) {
    if (clip->restart || clip != player.Current()) Enter(clip);
  }
  if (settled) return;
  player.Advance(speed);
  ApplyPoses();
  settled = player.Settled();
  RaiseEvents();
  const AnimationClip* clip = player.Current();
  // `settled` is checked again because an event may have entered another clip, which clears it;
  // `next` must not replace that one.
  if (settled && IsLive() && clip && !clip->next.empty()) Enter(controller->FindClip(clip->next));
}

void Animator::RaiseEvents() {
  // A handler may deactivate this animator or start it over, so nothing is kept from one event to the next.
  while (IsLive() && player.Current() && !player.Current()->events.empty()) {
    const AnimationClip& clip = *player.Current();
    const size_t loop = eventsRaised / clip.events.size();
    const AnimationClip::Event& event = clip.events[eventsRaised % clip.events.size()];
    // With length 2 and events at 0.5 and 2, the fourth event has eventsRaised 3: loop 1, second
    // event, due at 2 + 2 = 4.
    const double due = static_cast<double>(loop) * clip.length + event.time;
    if ((loop > 0 && !player.Loops()) || player.Time() + kTimeSlack < due) return;
    // Counted before the call, so the count is at least 1 here and can be 0 afterwards only if the
    // handler started a clip.
    ++eventsRaised;
    RunGuarded([&] {
      Action action;
      try {
        action = Action::Resolve(GetNode(), event.call);
      } catch (const Error& error) {
        throw Error("{}: {}", event.where, error.what());
      }
      action();
    });
    // The new clip's events wait for the next Animate.
    if (eventsRaised == 0) return;
  }
}

void Animator::ApplyPoses() {
  using enum Channel;
  for (size_t i = 0; i < targets.size(); ++i) {
    const Target& target = targets[i];
    const Channels channels = player.Moved(static_cast<int>(i));
    if (channels.none() || !target.node) continue;
    const Pose pose = player.Poses()[i];
    const auto moved = [&](Channel channel) { return channels[Index(channel)]; };
    const auto pick = [&](Channel channel, float present) {
      // A channel that the clip does not move keeps the node's present value, so a track for x
      // alone leaves y to other code.
      return moved(channel) ? pose[channel] : present;
    };
    Node& node = *target.node;
    if (const Vec2 at = node.AnchoredPosition(); moved(X) || moved(Y)) {
      node.SetAnchoredPosition({pick(X, at.x), pick(Y, at.y)});
    }
    if (const Vec3 scale = node.LocalScale(); moved(ScaleX) || moved(ScaleY)) {
      node.SetLocalScale({pick(ScaleX, scale.x), pick(ScaleY, scale.y), scale.z});
    }
    if (moved(Angle)) node.SetLocalAngles({node.LocalAngles().x, node.LocalAngles().y, pose[Angle]});
    if (moved(Alpha)) target.group->SetAlpha(Clamp01(pose[Alpha]));
    if (moved(Red) || moved(Green) || moved(Blue)) {
      // The colour's own alpha is kept, as the Alpha channel acts on the group instead.
      target.graphic->SetColor({pose[Red], pose[Green], pose[Blue], target.graphic->GetColor().a});
    }
    if (moved(Fill)) node.Need<Image>().SetFillAmount(pose[Fill]);
    if (const int sprite = static_cast<int>(pose[Channel::Sprite]); moved(Channel::Sprite)) {
      // A negative index stands for the sprite that the image had when the controller was set.
      node.Need<Image>().SetSprite(sprite < 0 ? target.ownSprite
                                              : torvane::Sprite::Named(controller->sprites[sprite].name));
    }
    if (moved(Show)) node.SetActive(pose[Show] != 0);
  }
}

}  // namespace torvane
