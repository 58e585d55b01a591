/*
 * Plants the figures of one field and plays their growth. A field owns five consecutive flower
 * numbers, starting at fieldIndex * 5, and flowerAni keeps the figures in the order of their
 * places. Init sets the count that ShowFlower draws and AddFlower continues from; before it, the
 * field counts as empty.
 */
#include "farm/flowers/flower_slot.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/animation/skeleton.h"
#include "engine/scene/binder.h"
#include "farm/flowers/flower_data.h"
#include "farm/flowers/flower_shelf.h"
#include "frame/state/data_manager.h"

namespace torvane {
namespace {

/// A stage's loop begins this long before the growth into it ends.
constexpr float kLoopOverlap = 0.1f;
constexpr float kSparkleSeconds = 1;

}  // namespace

TORVANE_COMPONENT(FlowerSlot);

void FlowerSlot::Bind(Binder& bind) {
  bind.Field("fieldIndex", fieldIndex)
      .Field("flowerSlot", flowerSlot)
      .Field("flowerParticle", flowerParticle);
}

void FlowerSlot::Init() {
  // With 7 flowers in all, field 0 shows 5, field 1 shows 2 and field 2 none.
  flowerCount = std::clamp(DataManager::GetFlowerCount() - FlowerNumber(0), 0, kPlaces);
  ShowFlower();
}

Skeleton& FlowerSlot::Plant(int place) {
  return *flowerAni.emplace_back(
      MakeFlowerFigure(DataManager::GetFlowerType(FlowerNumber(place)), *flowerSlot.at(place)));
}

void FlowerSlot::ShowFlower() {
  for (const auto& particle : flowerParticle) particle->SetActive(false);
  // The old figures must go before new ones are planted, or indices into flowerAni would no longer
  // match the places.
  for (const auto& figure : flowerAni) figure->GetNode().Destroy();
  flowerAni.clear();
  for (int place = 0; place < flowerCount; ++place) {
    Plant(place).Play(FlowerLoop(DataManager::GetFlowerAniType(FlowerNumber(place))), true);
  }
}

void FlowerSlot::AddFlower() {
  if (flowerCount == kPlaces) return;
  const int place = flowerCount++;
  const int number = FlowerNumber(place);
  // The kind is saved before Plant reads it back. The list of 60 repeats, so flower 62 gets the
  // kind of flower 2.
  DataManager::SetFlowerType(number, FlowerData::flowerType[number % FlowerData::flowerType.size()]);
  Plant(place).Play(FlowerLoop(0), false);
}

void FlowerSlot::SetFlowerAni(Skeleton& figure, int stage, int index) {
  const bool known = stage >= 0 && stage <= FlowerData::kFullBloom;
  // An unknown stage is drawn as growth into full bloom, but without the sparkle.
  const int shown = known ? stage : FlowerData::kFullBloom;
  if (shown == 0) {
    figure.Play(FlowerLoop(0), false);
  } else {
    const std::string growth = fmt::format("{}_{}", shown, shown + 1);
    figure.Play(growth, false);
    // Stage 3 plays "3_4" once and then loops "4_".
    figure.Queue(FlowerLoop(shown), true, figure.LengthOf(growth) - kLoopOverlap);
  }
  if (!known) return;
  const Ref<Node> particle = flowerParticle.at(index);
  particle->SetActive(true);
  // At full bloom the sparkle stays on until ShowFlower hides it. The lambda runs after this call
  // has returned, so it holds its own copy of the reference.
  if (stage < FlowerData::kFullBloom) After(kSparkleSeconds, [particle] { particle->SetActive(false); });
}

void FlowerSlot::LoopGrownFlowers(std::string_view animation) {
  for (int place = 0; place < std::ssize(flowerAni); ++place) {
    if (FlowerNumber(place) + 1 != DataManager::GetFlowerCount()) flowerAni[place]->Play(animation, true);
  }
}

}  // namespace torvane
