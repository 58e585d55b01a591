#pragma once

#include "engine/core/app_local.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace torvane {

class Label;

/// The badge that promises more coins to those who often visit the shop and have never bought.
class ExtraCoins : public Component {
 public:
  /// The share by which the coin shop's amounts are raised, as a badge last worked it out.
  static inline AppLocal<float> extraCoins;
  static inline AppLocal<Signal<>> actiionHaveBought;

  static bool HasBoughtExtra();
  /// Cannot be taken back: false does nothing.
  static void SetHasBoughtExtra(bool value);

  void Bind(Binder& bind) override;
  void OnEnable() override { RefreshContent(); }
  void OnStart() override;
  void RefreshContent();

 private:
  Ref<Node> objContent;
  Ref<Label> text;
};

}  // namespace torvane
