/*
 * Handles one reusable card: its face, its turn, its cover state and its taps. SetCard sets it up
 * from a map code, SetValue and ShowValue change what it shows, and OnRecycle returns it to a
 * neutral state for the next use. SetOtherPressed updates the shared map when a card is taken or
 * put back, then has the cards beneath check whether they are free to turn over. OnLayout derives
 * the visible parts from the card's state, so other methods needn't toggle them.
 */
#include "cardtable/card/card.h"

#include "cardtable/card/sprite_manager.h"
#include "cardtable/game_manager.h"
#include "cardtable/rules/map_cell_code.h"
#include "engine/app.h"
#include "engine/physics/collider.h"
#include "engine/scene/binder.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace torvane {
namespace {

// Face sprites are laid out as the ranks of colour 0, the ranks of colour 1, then the joker.
constexpr int kJokerFace = 2 * kRankCount;
constexpr int kPlainFace = 1;
constexpr int kBlueFace = 2;
constexpr int kPlainBack = 0;
constexpr int kBlueBack = 1;
constexpr float kRankFadeTime = 0.25f;

}  // namespace

TORVANE_COMPONENT(Card);

void Card::Bind(Binder& bind) {
  bind.Field("body", body).Field("back", back).Field("fronts", fronts).Field("shadow", shadow);
  bind.Field("bottomEffect", bottomEffect).Field("bottom", bottom).Field("mid", mid).Field("top", top);
  bind.Field("topEffect", topEffect)
      .Field("kindRender", kindRender)
      .Field("pip", pip)
      .Field("bareArrow", bareArrow);
  bind.Field("keyTemplate", keyTemplate).Field("redTemplate", redTemplate);
  bind.Field("blueTemplate", blueTemplate).Field("candyTemplate", candyTemplate);
}

void Card::OnBuilt() {
  collider = GetNode().Need<Collider>();
  canvas = GetNode().Need<Canvas>();
  group = GetNode().Need<Group>();
}

void Card::SetCard(int index) {
  const SpriteManager& sprites = SpriteManager::Instance();
  const MapCellCode code = MapCellCode::Decode(index);
  cardType = code.type;
  cardValue = RandomRange(0, kRankCount);
  cardColor = RandomRange(0, 2);
  // Ties the suit to the colour: colour 0 gives suit 2 or 3, colour 1 gives suit 0 or 1.
  suit = static_cast<Suit>(RandomRange(0, 2) + 2 - 2 * cardColor);
  isBack = code.faceDown;
  isBlue = code.blue;

  kindRender->SetSprite(sprites.kindSprites.at(Index(suit)));
  pip->SetSprite(sprites.pipSprites.at(Index(suit)));
  mid->SetSprite(sprites.midSprite.at(isBlue ? kBlueFace : kPlainFace));
  bottom->SetSprite(sprites.bottomSprie.at(isBlue ? kBlueBack : kPlainBack));
  if (code.gold) SetGold();
  ShowValue(cardType == CardType::Joker ? kJokerValue : cardValue);

  specialValue = code.group;
  upDownValue = code.upDown;
  bareArrow->SetSprite(sprites.upDownSprite.at(upDownValue));
  if (cardType == CardType::Leaf) {
    SetLeaf(true, false, code.group);
  } else {
    SetBlocker(true, false);
  }
}

void Card::SetGold() {
  isGold = true;
  bottom->SetSprite(SpriteManager::Instance().goldSprite.at(0));
  mid->SetSprite(SpriteManager::Instance().goldSprite.at(1));
}

void Card::SetValue(int index) {
  const bool wasJoker = cardType == CardType::Joker;
  const DealtCard dealt = ApplyDealValue(cardType, index, GameManager::Instance().cardValueAdd);
  cardType = dealt.type;
  ShowValue(dealt.value);
  // Has to come after ShowValue, which switches the suit on for a joker that is dealt a rank.
  if (wasJoker) canShowKind = false;

  if (index == kDealRedBonus) SetBonusOverlay(redTemplate);
  if (index == kDealBlueBonus) SetBonusOverlay(blueTemplate);
  if (index == kDealCandyBonus) SetBonusOverlay(candyTemplate);
}

void Card::ShowValue(int value) {
  const bool wild = value == kJokerValue;
  cardValue = value;
  canShowKind = !wild;
  if (!wild && cardType == CardType::Joker) cardType = CardType::Normal;
  top->SetSprite(
      SpriteManager::Instance().spritesTopValue.at(wild ? kJokerFace : value + kRankCount * cardColor));
}

void Card::StepTo(int rank) {
  // A new step replaces one that hasn't landed: stepping to 4 and then to 5 within the first
  // quarter second shows 5 and skips 4.
  pendingValue = rank;
  rankFade.Kill();
  rankFade = tween::Fade(top, 0, kRankFadeTime).Then(this, [this] {
    // Taken in the meantime, it must go on showing the rank that it was taken with.
    if (!isUsed) SettleValue();
    rankFade = tween::Fade(top, 1, kRankFadeTime);
  });
}

void Card::SettleValue() {
  // The pending rank is taken out before it is shown, so a later call, such as the one from the
  // fade, finds nothing and does nothing.
  if (pendingValue) ShowValue(*std::exchange(pendingValue, std::nullopt));
}

std::optional<Suit> Card::ShownSuit() const {
  return canShowKind ? std::optional(suit) : std::nullopt;
}

bool Card::ShowsFace() const {
  const float turn = GetNode().LocalAngles().y;
  return turn <= 90 || turn >= 270;
}

void Card::SetBonusOverlay(std::string_view layout) {
  specialCardGo = Instantiate(layout, *fronts);
}

void Card::OnLayout() {
  // isUsed can change without a call to SetTappable, so the collider is brought up to date here.
  SetTappable(isTappable);
  const bool face = ShowsFace();
  back->SetActive(!face);
  fronts->SetActive(face);
  // The shadows of a whole pile would add up to black.
  shadow->SetActive(GetNode().Parent() == &GameManager::Instance().GetNode());
  if (!face) return;

  // An overlay counts as gone once it is more than half faded; then either the arrow or the pip
  // may show, not both.
  const bool bare = !topEffect->ActiveSelf() || topEffect->Alpha() < 0.5f;
  const bool stepsOn = HasArrow(cardType) && !isUsed;
  kindRender->SetActive(canShowKind);
  pip->SetActive(canShowKind && bare && !stepsOn);
  bareArrow->SetActive(bare && stepsOn);
}

void Card::OnRecycle() {
  StopMovements();
  ShowKeyDecorations(false);
  if (specialCardGo) {
    specialCardGo->SetActive(false);
    std::exchange(specialCardGo, nullptr)->Destroy();
  }
  tween::Kill(group);
  // This fade is killed and not completed, as its follow-up could change the rank of a card that
  // is being put away.
  rankFade.Kill();
  for (Node* node : {body.Get(), &topEffect->GetNode(), &bottomEffect->GetNode()}) tween::Complete(node);
  RemoveOverlay(false);
  group->SetAlpha(1);
  for (const auto& image : {top, topEffect, bottomEffect}) image->SetAlpha(1);
  SetName(SortingLayer::Card);
  SetLayer(0);
  SetTappable(true);

  Node& node = GetNode();
  node.SetActive(false);
  node.SetLocalScale(1);
  node.SetWorldPosition({0, 1000, 0});
  node.SetLocalAngles({0, 180, 0});

  cardType = CardType::Normal;
  isUsed = isGold = isBlue = isBack = isPressed = false;
  isbandage = isKey = isLock = isVine = isVineUpDown = isChain = isKelp = false;
  cardValue = specialValue = x = y = z = 0;
  endPos = endAngle = Vec3(0);
  pendingValue.reset();
}

void Card::SetSelfPressed(int overturnIndex) {
  isPressed = GameManager::Instance().map.IsCovered(GetCell());
  // isBack stays true until the turn arrives, so the running check is what keeps a second turn
  // from starting.
  if (isPressed || !isBack || overturn.IsRunning()) return;
  CompleteMovements();
  // Completing the movements can itself finish a turn and clear isBack.
  if (!isBack) return;

  const Vec3 spot(Vec2(Position()), 0);
  // With index 2 the pulse starts after 0.2 seconds and the turn runs from 0.35 to 0.55.
  const float delay = 0.1f * static_cast<float>(overturnIndex);
  tween::Scale(body, 1.175f, 0.15f).Eased(Ease::InOutQuad).Yoyo(2).Delay(delay);
  overturn = tween::Turn(GetNode(), {0, -180, 0}, 0.2f).Eased(Ease::Linear).Delay(delay + 0.15f);
  OnArrival(
      overturn, [this] { isBack = false; }, [spot] { GameManager::Instance().ShowDust(spot); });
}

void Card::SetOtherPressed(bool isPick) {
  GameManager& table = GameManager::Instance();
  // The map has to change first, as each card beneath reads it to learn whether it is still
  // covered.
  table.map.Set(GetCell(), isPick ? MapCellCode::kEmpty : MapCellCode::kPlain);
  int index = 0;
  for (const Cell cell : table.map.CardsBeneath(GetCell())) table.CardAt(cell)->SetSelfPressed(index++);
}

void Card::Reveal() {
  if (!isBack) return;
  CompleteMovements();
  if (std::exchange(isBack, false)) tween::Turn(GetNode(), {0, -180, 0}, 0.3f).Eased(Ease::Linear);
}

void Card::SetLayer(int index) {
  canvas->SetOrder(index);
}

void Card::SetOrder(int value) {
  // Relative, unlike SetLayer: on order 5, a value of 3 gives 8.
  SetLayer(canvas->Order() + value);
}

void Card::SetName(SortingLayer layer) {
  canvas->SetLayer(layer);
}

void Card::SetTappable(bool tappable) {
  isTappable = tappable;
  // A taken card must not swallow the next tap as it flies over the table.
  collider->SetEnabled(isTappable && !isUsed);
}

void Card::FadeOut(float seconds, float delay) {
  // The card keeps its place and state while it fades; OnRecycle stops this fade and restores the
  // alpha.
  tween::Fade(group, 0, seconds).Delay(delay);
}

}  // namespace torvane
