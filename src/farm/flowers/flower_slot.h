#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace torvane {

class Skeleton;

/// A field of five growing flowers. Dormant: no screen shows one.
class FlowerSlot : public Component {
 public:
  static constexpr int kPlaces = 5;

  void Bind(Binder& bind) override;

  /// Shows those of the player's flowers that belong to this field.
  void Init();
  void ShowFlower();
  /// Sows the next free place, if there is one.
  void AddFlower();
  /// Lets the figure in place `index` grow into that stage.
  void SetFlowerAni(Skeleton& figure, int stage, int index);

  /// These leave out the player's newest flower, which is still growing.
  void ShowFlowerIdle() { LoopGrownFlowers("7_standby"); }
  void ShowFlowerHappy() { LoopGrownFlowers("7_happy"); }
  void ShowFlowerBoring() { LoopGrownFlowers("7_boring"); }

  int fieldIndex = 0;

 private:
  int FlowerNumber(int place) const { return fieldIndex * kPlaces + place; }
  Skeleton& Plant(int place);
  void LoopGrownFlowers(std::string_view animation);

  int flowerCount = 0;
  std::vector<Ref<Node>> flowerSlot;
  std::vector<Ref<Node>> flowerParticle;
  std::vector<Ref<Skeleton>> flowerAni;
};

}  // namespace torvane
