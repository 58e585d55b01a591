/*
 * Draws the star chest on the home screen and the preview row of its possible rewards. The widget
 * redraws from StarChestModel when it is enabled and on both of the model's signals; a star's
 * arrival adds a shake and effects. Opening passes to UIChestOpen, and the preview builds its
 * pictures anew each time it is enabled.
 */
#include "levels/chests/star_chest_item.h"

#include "economy/rewards/game_items.h"
#include "engine/animation/skeleton.h"
#include "engine/animation/tween.h"
#include "engine/layout/layout.h"
#include "engine/scene/binder.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "frame/mascot/guide_hands.h"
#include "frame/shortcuts.h"
#include "frame/state/saved_int.h"
#include "levels/chests/star_chest_model.h"
#include "levels/chests/ui_chest_open.h"

namespace torvane {

namespace {

// Set at the first accepted tap to open, after which the guide stays hidden.
const SavedInt kGuideFollowed("guide_open_star_chest");

constexpr float kEffectLife = 1.5f;

}  // namespace

TORVANE_COMPONENT(StarChestItem);
TORVANE_COMPONENT(StarChestPreview);

void StarChestItem::Bind(Binder& bind) {
  bind.Field("textCurrentMaxStars", textCurrentMaxStars)
      .Field("ImageProgress", ImageProgress)
      .Field("objOpen", objOpen);
  bind.Field("saChest", saChest).Field("transformStar", transformStar).Field("onlyOneGuide", onlyOneGuide);
  bind.Handler("OnButtonChestInfoTaped", &StarChestItem::OnButtonChestInfoTaped);
  bind.Handler("OnButtonChestOpenTaped", &StarChestItem::OnButtonChestOpenTaped);
}

void StarChestItem::OnEnable() {
  // A shake may be left from before the widget was hidden; completing it puts the node back in its
  // place.
  tween::Complete(GetNode());
  RefreshContent();
}

void StarChestItem::OnStart() {
  StarChestModel::Instance().actionChestChanged.Listen(this, &StarChestItem::RefreshContent);
  StarChestModel::Instance().actionStarChanged.Listen(this, &StarChestItem::StarCountChanged);
}

void StarChestItem::RefreshContent() {
  const StarChestModel& model = StarChestModel::Instance();
  const int stars = model.GetStarCount();
  textCurrentMaxStars->SetText(std::to_string(stars) + "/" + std::to_string(StarChestModel::MAX_STARS));
  // Stars can land less than half a second apart, and without this two tweens would drive the bar
  // at once.
  tween::Kill(ImageProgress);
  // With 12 of 20 stars the bar goes to 0.6. Without the cast, integer division would give 0 for
  // any count below 20.
  tween::Fill(ImageProgress, static_cast<float>(stars) / StarChestModel::MAX_STARS, 0.5f);

  // The stars stay in the chest until the rewards are paid, so a full chest that is being opened
  // has to be told apart by isOpening.
  const bool ready = model.IsFull() && !model.isOpening;
  objOpen->SetActive(ready);
  saChest->Play(ready ? "standby" : "idle", true);
  if (ready && !kGuideFollowed.IsSet()) {
    onlyOneGuide->Show();
  } else {
    onlyOneGuide->Hide();
  }
}

void StarChestItem::StarCountChanged() {
  // Ends the previous shake first, so that the new one starts from the node's resting place.
  tween::Complete(GetNode());
  tween::Shake(GetNode(), {2, 2, 0}, 0.5f);
  Instantiate("ChestEffect", GetNode()).Destroy(kEffectLife);
  Instantiate("StarEffect", *transformStar).Destroy(kEffectLife);
  RefreshContent();
}

void StarChestItem::OnButtonChestInfoTaped() {
  PlayEffect("button_taped");
  OpenPanel(UIPanelType::UIStarChestInfo);
}

void StarChestItem::OnButtonChestOpenTaped() {
  // The chest is still full while the coins fly, and a second tap then would claim it again.
  if (StarChestModel::Instance().isOpening) return;
  kGuideFollowed.SetFlag();
  UIChestOpen::Open(ChestType::StarChest);
}

void StarChestPreview::OnEnable() {
  constexpr float kPictureSize = 88;
  // The pictures of the last showing go first, or the row would grow each time.
  for (Node* picture : GetNode().Children()) {
    picture->SetActive(false);
    picture->Destroy();
  }
  for (const GameItem item : StarChestModel::Instance().PossibleItems()) {
    auto& picture = Instantiate<GameItems>("GameItems", GetNode());
    picture.SetItem(item);
    picture.GetNode().SetSize(Vec2(kPictureSize));
  }
}

}  // namespace torvane
