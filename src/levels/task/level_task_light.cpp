/*
 * Shows the frames in order, each for `time` seconds, then hides the image for `interval` seconds
 * and starts over. With no frames, that pause is the loop's one wait.
 */
#include "levels/task/level_task_light.h"

#include "engine/scene/binder.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"

namespace torvane {

TORVANE_COMPONENT(LevelTaskLight);

void LevelTaskLight::Bind(Binder& bind) {
  bind.Field("sprite", sprite).Field("time", time).Field("interval", interval);
}

Routine LevelTaskLight::Shine() {
  Image& image = GetNode().Need<Image>();
  for (;;) {
    image.SetEnabled(true);
    for (const Sprite& frame : sprite) {
      image.SetSprite(frame);
      co_await Seconds(time);
    }
    image.SetEnabled(false);
    co_await Seconds(interval);
  }
}

}  // namespace torvane
