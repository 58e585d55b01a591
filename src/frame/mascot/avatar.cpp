/*
 * Plays the mascot's moods on two skeletons, which get the same calls so that they stay in step.
 * Most moods go through React, which plays a clip and queues the one to follow.
 */
#include "frame/mascot/avatar.h"

#include "engine/animation/skeleton.h"
#include "engine/app.h"
#include "engine/scene/binder.h"

namespace torvane {
namespace {

constexpr int kYawnPercent = 20;

}  // namespace

TORVANE_COMPONENT(Avatar);

void Avatar::Bind(Binder& bind) {
  bind.Field("sg", sg).Field("sg1", sg1);
}

void Avatar::Play(std::string_view animation, bool isLoop) {
  sg->Play(animation, isLoop);
  sg1->Play(animation, isLoop);
}

void Avatar::React(std::string_view animation, bool isLoop, float seconds, std::string_view next) {
  Play(animation, isLoop);
  // A looping clip has no end for another to follow, so next and seconds count only for single
  // plays.
  if (isLoop) return;
  sg->Queue(next, true, seconds);
  sg1->Queue(next, true, seconds);
}

void Avatar::DoShowUp() {
  React("show_up", false, 2.133f);
}

void Avatar::DoIdle() {
  // About one idle in five becomes a yawn.
  if (RandomRange(0, 100) < kYawnPercent) {
    React("sleepy_2", false, 4);
  } else {
    Play("idle", true);
  }
  // In this file only DoIdle clears the flag; a smile after DoSleep leaves it set.
  isSleeping = false;
}

void Avatar::DoInit() {
  Play("init", false);
}

void Avatar::DoFear1(bool isLoop) {
  React("fear1", isLoop, 4.667f);
}

void Avatar::DoFear2(bool isLoop) {
  React("fear2", isLoop, 4.667f);
}

void Avatar::DoNotMatch() {
  React("not_match", false, 1.4f);
}

void Avatar::DoPointDown() {
  React("point_down", false, 2.7f);
}

void Avatar::DoSad1() {
  Play("sad1_2", true);
}

void Avatar::DoSmile1(bool isLoop) {
  React("smile1", isLoop, 1.467f);
}

void Avatar::DoSmile2(bool isLoop) {
  React("smile2", isLoop, 2);
}

void Avatar::DoSmile3(bool isLoop) {
  React("smile3", isLoop, 2);
}

// Always plays once, whatever the caller asks, and then goes over to smile1.
void Avatar::DoSmile4(bool /*isLoop*/) {
  React("smile4", false, 1.267f, "smile1");
}

void Avatar::DoSleep(bool isLoop) {
  isSleeping = true;
  React("sleepy", isLoop, 8);
}

}  // namespace torvane
