#pragma once

#include <vector>

#include "frame/panels/panel_base.h"

// The flowers that an older save has collected. The game itself grants none.

namespace torvane {

class ScrollView;
class Skeleton;

/// Makes the figure of that kind of flower in `place`. Kinds beyond the eighth use the figures again.
Skeleton& MakeFlowerFigure(int kind, Node& place);
/// The looping animation of a growth stage.
std::string FlowerLoop(int stage);

/// The way to the shelves, shown only to a player with more than the first flower.
class IconFlower : public Component {
 public:
  void Bind(Binder& bind) override;
  void OnEnable() override;

  void EnterFlowerPanel();

 private:
  Ref<Node> slot;
};

/// One shelf.
class UIFlowerSlot : public Component {
 public:
  static constexpr int kPlaces = 4;

  void Bind(Binder& bind) override;

  /// Shows the first `flowerCount` flowers of the shelf with that number.
  void Init(int index, int flowerCount);

  /// The board that finishes the last shelf.
  Ref<Node> topWood;

 private:
  std::vector<Ref<Node>> flowerSlot;
};

/// All shelves, made anew each time the panel is shown.
class PanelFlower : public PanelBase {
 public:
  void Bind(Binder& bind) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SetScrollHeight();
  void SetUIFlowerSlot();

  Ref<ScrollView> scrollRect;
  Ref<Node> flowerSlot;
  std::vector<Ref<UIFlowerSlot>> uIFlowerSlots;
  int flowerCount = 0;
  int slotCount = 0;
};

}  // namespace torvane
