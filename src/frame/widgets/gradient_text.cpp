/*
 * Puts a gradient on the label when enabled and takes it off when disabled.
 */
#include "frame/widgets/gradient_text.h"

#include "engine/scene/binder.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"

namespace torvane {

TORVANE_COMPONENT(GradientText);

void GradientText::Bind(Binder& bind) {
  bind.Field("colorTop", colorTop).Field("colorBottom", colorBottom);
}

void GradientText::OnEnable() {
  auto& label = GetNode().Need<Label>();
  // Read before the label is recoloured, and at each enabling, so a colour set in between is the
  // one restored.
  plainColor = label.GetColor();
  label.SetColor(colorTop);
  label.SetGradient(colorBottom);
}

void GradientText::OnDisable() {
  auto& label = GetNode().Need<Label>();
  label.SetColor(plainColor);
  label.SetGradient(std::nullopt);
}

}  // namespace torvane
