#pragma once

#include "engine/layout/layout.h"
#include "engine/scene/component.h"

namespace torvane {

/// The title screen, which covers the home screen from launch until its Play is tapped.
class StartGamePanel : public Component {
 public:
  void Bind(Binder& bind) override;
  void OnWake() override;

  void ButtonPlay();

 private:
  /// Drops one card into each of the three columns.
  void CardFall();

  Ref<Node> panel;
  Ref<Node> transformMask;
  LayoutName cardTemplate;
  float posY = 0;
  int cardCount = 0;
  bool leaving = false;
};

}  // namespace torvane
