/*
 * Small, independent components that layouts attach to nodes. Some adjust the view, a sprite,
 * sorting or a label when they wake, start or are enabled, and BackLevel answers a button. Anchor,
 * BesselCurve and BooterItemImages only take in layout data and do nothing with it here.
 */
#include "frame/decorations/scene_helpers.h"

#include "engine/scene/binder.h"
#include "engine/scene/view.h"
#include "engine/ui/label.h"
#include "frame/scene_mngr.h"
#include "frame/sound/audio_manager.h"
#include "levels/level_data_manager.h"

namespace torvane {
namespace {

constexpr Vec2 kSquatScreen{720, 1024};

}  // namespace

TORVANE_COMPONENT(SetBG);
TORVANE_COMPONENT(SetLayer);
TORVANE_COMPONENT(SetSize);
TORVANE_COMPONENT(GradientText);
TORVANE_COMPONENT(GameGuide);
TORVANE_COMPONENT(AutoDestroy);
TORVANE_COMPONENT(BackLevel);
TORVANE_COMPONENT(Anchor);
TORVANE_COMPONENT(BesselCurve);
TORVANE_COMPONENT(BooterItemImages);
TORVANE_COMPONENT(RightItems);

void SetBG::Bind(Binder& bind) {
  bind.Field("bgImage", bgImage).Field("bgSprite", bgSprite);
}

void SetBG::OnStart() {
  // The size must match exactly; a screen of 721 by 1024 keeps its backdrop. On a match the list
  // needs at least one sprite, as at() throws otherwise.
  if (View::Current().Pixels() == kSquatScreen) bgImage->SetSprite(bgSprite.at(0));
}

void SetLayer::Bind(Binder& bind) {
  bind.Field("layerName", layerName).Field("sortingOrder", sortingOrder);
}

void SetLayer::OnStart() {
  SetLayerIndex();
}

// Whatever is inactive during the walk keeps its own sorting until a later call finds it active.
// All the others get the same order, so differences in order between them are lost.
void SetLayer::SetLayerIndex() {
  for (Component* component : GetNode().GetAllBelow<Component>()) {
    // Sorting is an interface beside Component, so only the cast tells which components are drawn.
    auto* sorting = dynamic_cast<Sorting*>(component);
    if (!sorting || !component->IsActive()) continue;
    sorting->SetLayer(layerName);
    sorting->SetOrder(sortingOrder);
  }
}

void SetSize::OnWake() {
  View& view = View::Current();
  // Tallness compares the screen's shape with the reference one. At 1.2 the half height grows by
  // 1.2 and the visible width stays the same; at 1 or less the view is left as it is.
  const float tallness = view.Pixels().y / view.Pixels().x / (kReferenceSize.y / kReferenceSize.x);
  if (tallness > 1) view.SetHalfHeight(tallness * kReferenceHalfHeight);
}

void GradientText::Bind(Binder& bind) {
  bind.Field("colorTop", colorTop).Field("colorBottom", colorBottom);
}

void GradientText::OnEnable() {
  auto& label = GetNode().Need<Label>();
  // Must be read before SetColor, or OnDisable would put back colorTop. A colour given to the
  // label while the gradient is on is lost when it goes off.
  plainColor = label.GetColor();
  label.SetColor(colorTop);
  label.SetGradient(colorBottom);
}

void GradientText::OnDisable() {
  auto& label = GetNode().Need<Label>();
  label.SetColor(plainColor);
  label.SetGradient(std::nullopt);
}

void GameGuide::Bind(Binder& bind) {
  bind.Field("objGuide1", objGuide1);
}

void GameGuide::OnEnable() {
  objGuide1->SetActive(LevelDataManager::Instance().CurrentLevel() == 1);
}

void AutoDestroy::Bind(Binder& bind) {
  bind.Field("deleyDestroyTime", deleyDestroyTime);
}

void AutoDestroy::OnStart() {
  // Zero, the default, or a negative time keeps the node.
  if (deleyDestroyTime > 0) GetNode().Destroy(deleyDestroyTime);
}

void BackLevel::Bind(Binder& bind) {
  bind.Handler("BackToLevelScene", &BackLevel::BackToLevelScene);
}

void BackLevel::BackToLevelScene() {
  AudioManager::Instance().PlaySound(SoundName::button_taped);
  SceneMngr::Instance().GotoSceneLevel();
}

void Anchor::Bind(Binder& bind) {
  bind.Field("anchorType", anchorType);
}

void BesselCurve::Bind(Binder& bind) {
  bind.Field("startPos", startPos)
      .Field("endPos", endPos)
      .Field("tangentPosA", tangentPosA)
      .Field("tangentPosB", tangentPosB)
      .Field("curvePointsCount", curvePointsCount)
      .Field("curvePoints", curvePoints);
}

void BooterItemImages::Bind(Binder& bind) {
  bind.Optional("objItems", objItems);
}

}  // namespace torvane
