#pragma once

#include "engine/scene/component.h"

namespace torvane {

class Label;

/// The home screen's way back to the spin event, and the event's saved state.
class SpinIcon : public Component {
 public:
  /// Seconds left of the event, by the device's clock.
  static int GetSpinTime();
  /// The spin event ends that many minutes from now.
  static void SetSpinEndTime(int time);
  /// Whether the event of the milestone at that level has been started.
  static bool GetSpinOpen(int index);
  static void SetSpinOpen(int index, bool open);

  void Bind(Binder& bind) override;
  void OnWake() override;
  void ShowIcon();
  void ShowSpin();

 private:
  Ref<Node> slot;
  Ref<Label> timer;
};

}  // namespace torvane
