#pragma once

#include "engine/core/app_local.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace torvane {

class Label;

/// The gold cards that the player has collected for the farm, and the counter that shows them.
class CardGold : public Component {
 public:
  static inline AppLocal<Signal<>> actionCardChanged;
  /// Those collected in the level being played; they join the count when it is completed.
  static inline AppLocal<int> collectCardCount;

  static int Count();
  /// Takes any value: callers keep it at 0 or above.
  static void SetCount(int value);

  void Bind(Binder& bind) override;
  void OnWake() override;
  void OnStart() override { RefreshCOntent(); }
  void RefreshCOntent();

 private:
  Ref<Label> cardText;
};

}  // namespace torvane
