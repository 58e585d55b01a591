/*
 * Runs the skeleton clips of three ornaments. The bee and the map animal restart an endless
 * routine whenever they are enabled, while the cow only queues a looping clip behind a single one.
 */
#include "frame/decorations/animals.h"

#include "engine/animation/skeleton.h"
#include "engine/app.h"
#include "engine/scene/binder.h"

namespace torvane {

TORVANE_COMPONENT(MainBeeAni);
TORVANE_COMPONENT(MainCowAni);
TORVANE_COMPONENT(MapAnimalAni);

void MainBeeAni::Bind(Binder& bind) {
  bind.Field("sg", sg);
}

void MainBeeAni::OnEnable() {
  sg->GetNode().SetLocalScale(0);
  StartRoutine(Visit());
}

// The clip starts while the bee is still at scale 0, so its first 0.1 s goes unseen. Hiding 4.5 s
// after the start makes a round of 5.5 to 7.5 s.
Routine MainBeeAni::Visit() {
  for (;;) {
    co_await Seconds(RandomRange(1.0f, 3.0f));
    sg->Play("animation", false);
    co_await Seconds(0.1f);
    sg->GetNode().SetLocalScale(100);
    co_await Seconds(4.4f);
    sg->GetNode().SetLocalScale(0);
  }
}

void MainCowAni::Bind(Binder& bind) {
  bind.Field("sg", sg);
}

void MainCowAni::OnEnable() {
  sg->Play("into", false);
  sg->Queue("standby", true);
}

void MapAnimalAni::Bind(Binder& bind) {
  bind.Field("skeletonGraphic", skeletonGraphic).Field("aniName", aniName);
}

void MapAnimalAni::OnEnable() {
  StartRoutine(Perform());
}

Routine MapAnimalAni::Perform() {
  for (;;) {
    skeletonGraphic->Play(aniName, false);
    co_await Seconds(RandomRange(2.0f, 3.0f));
  }
}

}  // namespace torvane
