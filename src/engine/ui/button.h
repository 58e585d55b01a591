#pragma once

#include <functional>
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/binder.h"
#include "engine/ui/pointer_target.h"

namespace torvane {

/// Calls its handlers when it is tapped, and dips while it is held.
class Button : public PointerTarget {
 public:
  /// Raised after the layout's handlers.
  Signal<> tapped;

  /// A button that is not interactable still catches taps; a disabled one does not.
  void SetInteractable(bool value) { interactable = value; }
  bool Interactable() const { return interactable; }
  const std::vector<Action>& TapActions() const { return onTap; }

  void Bind(Binder& bind) override;
  void OnDisable() override;
  Rect TouchArea() const override;
  void OnPress(Vec2 point) override;
  void OnRelease(bool wasTapped) override;

 private:
  Routine Dip();

  std::vector<Action> onTap;
  std::vector<Action> onPress;
  std::vector<Action> onRelease;
  bool interactable = true;
  float pressScale = 0.94f;
  bool held = false;
  RunningRoutine dip;
};

}  // namespace torvane
