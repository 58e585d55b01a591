/*
 * Shows the saved flowers on shelves of four. When enabled, the panel first settles the number of
 * flowers and shelves and sizes the scroll area, then builds the shelves from those two numbers;
 * when disabled, it destroys them. Each figure loops the animation of its saved stage.
 */
#include "farm/flowers/flower_shelf.h"

#include <algorithm>

#include "engine/animation/skeleton.h"
#include "engine/layout/layout.h"
#include "engine/scene/binder.h"
#include "engine/ui/scroll_view.h"
#include "farm/flowers/flower_data.h"
#include "frame/shortcuts.h"
#include "frame/state/data_manager.h"

namespace torvane {
namespace {

constexpr int kFigures = 8;
constexpr int kFewestShelves = 4;
/// A damaged count must not build shelves without end.
constexpr int kMostFlowers = 2000;
constexpr float kShelfHeight = 350;
constexpr float kShelfMargins = 200;

}  // namespace

TORVANE_COMPONENT(IconFlower);
TORVANE_COMPONENT(UIFlowerSlot);
TORVANE_COMPONENT(PanelFlower);

Skeleton& MakeFlowerFigure(int kind, Node& place) {
  auto& figure = Instantiate<Skeleton>("FlowerFigure", place);
  // Negative kinds share figure 0; kind 9 wears "flower_1".
  figure.SetSkin("flower_" + std::to_string(std::max(kind, 0) % kFigures));
  return figure;
}

std::string FlowerLoop(int stage) {
  if (stage == FlowerData::kFullBloom) return "7_standby";
  // Stage 0 loops "1_" and stage 5 loops "6_"; a stage outside the range looks like a grown, happy
  // flower.
  return stage >= 0 && stage < FlowerData::kFullBloom ? std::to_string(stage + 1) + "_" : "7_happy";
}

void IconFlower::Bind(Binder& bind) {
  bind.Field("slot", slot).Handler("EnterFlowerPanel", &IconFlower::EnterFlowerPanel);
}

void IconFlower::OnEnable() {
  slot->SetActive(DataManager::GetFlowerCount() > 1);
}

void IconFlower::EnterFlowerPanel() {
  PlayClick();
  EnterPanel(PanelType::UIFlowers);
}

void UIFlowerSlot::Bind(Binder& bind) {
  bind.Field("topWood", topWood).Field("flowerSlot", flowerSlot);
}

void UIFlowerSlot::Init(int index, int flowerCount) {
  topWood->SetActive(false);
  for (int place = 0; place < flowerCount; ++place) {
    // Flowers are numbered through all shelves: place 1 of shelf 2 holds flower 2 * 4 + 1 = 9.
    const int flower = index * kPlaces + place;
    MakeFlowerFigure(DataManager::GetFlowerType(flower), *flowerSlot.at(place))
        .Play(FlowerLoop(DataManager::GetFlowerAniType(flower)), true);
  }
}

void PanelFlower::Bind(Binder& bind) {
  PanelBase::Bind(bind);
  bind.Field("scrollRect", scrollRect).Field("flowerSlot", flowerSlot);
}

void PanelFlower::OnEnable() {
  SetScrollHeight();
  SetUIFlowerSlot();
}

void PanelFlower::OnDisable() {
  for (const auto& shelf : uIFlowerSlots) {
    if (shelf) shelf->GetNode().Destroy();
  }
  uIFlowerSlots.clear();
}

void PanelFlower::SetScrollHeight() {
  flowerCount = std::clamp(DataManager::GetFlowerCount(), 0, kMostFlowers);
  // The added shelf takes up the remainder, and after a full shelf it stays empty: 15 flowers give
  // 3 + 1 = 4 shelves, 16 give 5.
  slotCount = std::max(flowerCount / UIFlowerSlot::kPlaces + 1, kFewestShelves);
  Node& content = scrollRect->Content();
  content.SetSize({content.Size().x, static_cast<float>(slotCount) * kShelfHeight + kShelfMargins});
  scrollRect->SetOffset(0);
}

void PanelFlower::SetUIFlowerSlot() {
  for (int index = 0; index < slotCount; ++index) {
    auto& shelf = Instantiate<UIFlowerSlot>("UIFlowerSlot", *flowerSlot);
    // Six flowers are dealt out as 4, 2, 0 and 0; without the lower bound the third shelf would
    // get -2.
    shelf.Init(index, std::clamp(flowerCount - index * UIFlowerSlot::kPlaces, 0, UIFlowerSlot::kPlaces));
    uIFlowerSlots.emplace_back(shelf);
  }
  // There is a last shelf to finish, since kFewestShelves keeps the list from being empty.
  uIFlowerSlots.back()->topWood->SetActive(true);
}

}  // namespace torvane
