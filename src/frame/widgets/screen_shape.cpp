/*
 * Adapts the scene to the screen's pixel size, once for each component.
 */
#include "frame/widgets/screen_shape.h"

#include "engine/scene/binder.h"
#include "engine/scene/view.h"

namespace torvane {
namespace {

constexpr Vec2 kSquatScreen{720, 1024};

}  // namespace

TORVANE_COMPONENT(SetBG);
TORVANE_COMPONENT(SetSize);

void SetBG::Bind(Binder& bind) {
  bind.Field("bgImage", bgImage).Field("bgSprite", bgSprite);
}

void SetBG::OnStart() {
  if (View::Current().Pixels() == kSquatScreen) bgImage->SetSprite(bgSprite.at(0));
}

void SetSize::OnWake() {
  View& view = View::Current();
  // Against 16:9, a 1080 x 2400 screen gives 1.25, so the view grows a quarter taller and its
  // width stays.
  const float tallness = view.Pixels().y / view.Pixels().x / (kReferenceSize.y / kReferenceSize.x);
  if (tallness > 1) view.SetHalfHeight(tallness * kReferenceHalfHeight);
}

}  // namespace torvane
