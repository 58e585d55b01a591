/*
 * Draws decorative cards from the sprites of the shared SpriteManager. One component picks a
 * random face once at start, one compares its node's angle each frame to choose between back and
 * fronts, and one takes its face and alpha from callers.
 */
#include "frame/widgets/card_widgets.h"

#include "cardtable/card/sprite_manager.h"
#include "engine/app.h"
#include "engine/scene/binder.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace torvane {
namespace {

constexpr int kRanks = 13;

void ShowAtOwnSize(Image& image, const Sprite& sprite) {
  image.SetSprite(sprite);
  image.SetNativeSize();
}

}  // namespace

TORVANE_COMPONENT(CardImage);

void CardImage::Bind(Binder& bind) {
  bind.Field("ImageFront", ImageFront).Field("cardKind", cardKind);
}

void CardImage::OnStart() {
  const SpriteManager& sprites = SpriteManager::Instance();
  const int faces = static_cast<int>(sprites.spritesTopValue.size());
  const int face = RandomRange(0, faces);
  ShowAtOwnSize(*ImageFront, sprites.spritesTopValue[face]);

  // The last face is the joker, which has no suit. Face 5 takes kind sprite 2 or 3 and face 20
  // takes 0 or 1, but 26 would give a negative index.
  const bool isJoker = face == faces - 1;
  cardKind->SetActive(!isJoker);
  // The red faces come first, but the red suits last.
  if (!isJoker) ShowAtOwnSize(*cardKind, sprites.kindSprites.at(2 - 2 * (face / kRanks) + RandomRange(0, 2)));
}

TORVANE_COMPONENT(CardSide);

void CardSide::Bind(Binder& bind) {
  bind.Field("back", back).Field("fronts", fronts);
}

void CardSide::OnFrame() {
  const float turn = GetNode().LocalAngles().y;
  const bool turnedAway = turn > 90 && turn < 270;
  back->SetActive(turnedAway);
  for (const auto& front : fronts) front->SetActive(!turnedAway);
}

TORVANE_COMPONENT(CardTop);

void CardTop::Bind(Binder& bind) {
  bind.Field("imageTop", imageTop);
}

void CardTop::SetTop(int index) {
  ShowAtOwnSize(*imageTop, SpriteManager::Instance().spritesTopValue.at(index));
}

void CardTop::SetAlpha(float alpha) {
  // The whole colour is replaced, so a tint on either image is lost.
  imageTop->SetColor(kWhite.WithAlpha(alpha));
  GetNode().Need<Image>().SetColor(kWhite.WithAlpha(alpha));
}

void CardTop::OnFrame() {
  // The order is not lowered again when the card drops back.
  if (GetNode().WorldPosition().y > *posY) GetNode().Need<Canvas>().SetOrder(1);
}

}  // namespace torvane
