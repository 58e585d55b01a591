#pragma once

#include <vector>
#include "engine/scene/component.h"

namespace torvane {

class Canvas;
class Label;

/// The goal panel.
class UI_CardTarget : public Component {
 public:
  enum Slot { kBlueSlot, kRunSlot, kGoldSlot };

  void Bind(Binder& bind) override;
  void Initialize();
  void ShowCount();

  std::vector<Ref<Canvas>> slot;

 private:
  void OnLayout() override;

  std::vector<Ref<Label>> targetText;
  std::vector<Ref<Node>> mark;
  Ref<Node> transformBackground;
  Ref<Node> transformGrid;
  /// Gives up the width that the panel gains.
  Ref<Node> neighbour;
};

}  // namespace torvane
