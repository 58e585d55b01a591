#pragma once

#include "engine/layout/layout.h"
#include "frame/singleton.h"

namespace torvane {

/// The title screen, which covers the home screen and its pop-ups from launch until its Play is tapped.
class StartGamePanel : public MonoSingleton<StartGamePanel> {
 public:
  /// If the title is up, it moves in front of the panels: those that open by themselves wait behind it.
  static void CoverPanels();
  static bool CoversPanels();
  /// Whether the title is up and its Play has not been tapped.
  static bool IsUp();

  void Bind(Binder& bind) override;
  void OnWake() override;
  void OnDisable() override;

  void ButtonPlay();

 private:
  /// Drops one card into each of the three columns.
  void CardFall();

  Ref<Node> panel;
  Ref<Node> transformMask;
  LayoutName cardTemplate;
  float posY = 0;
  int cardCount = 0;
  bool inFront = false;
  bool leaving = false;
};

}  // namespace torvane
