/*
 * Puts tips on top of the table by moving their subjects to the Tip layer over a dimming mask,
 * adding lights or the shared guide skeleton, and undoing this when the tip ends. Cards go through
 * Lift and DropCards, HUD canvases through Raise and Lower, and lights through a pool. Exits that
 * lower the mask put the cards back only after its fade, so they don't drop behind a mask that is
 * still visible. The combo, blue and streak tips end on a press, seen in OnFrame; their flags tell
 * it which one is up.
 */
#include "cardscreen/tips/tip_manager.h"

#include <cmath>

#include "cardscreen/game_ui_manager.h"
#include "cardscreen/hud/ui_card_target.h"
#include "cardscreen/hud/ui_save_area.h"
#include "cardscreen/hud/ui_undo_button.h"
#include "cardtable/card/card.h"
#include "cardtable/game_manager.h"
#include "cardtable/widgets/combo_bonus.h"
#include "cardtable/widgets/start_tip.h"
#include "engine/animation/skeleton.h"
#include "engine/animation/tween.h"
#include "engine/scene/binder.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input.h"
#include "engine/ui/label.h"
#include "frame/mascot/guide_hands.h"
#include "frame/shortcuts.h"

namespace torvane {
namespace {

constexpr float kMaskAlpha = 0.5f;
constexpr float kRaiseTime = 0.5f;
constexpr float kLowerTime = 0.25f;
constexpr float kLastRoomForHand = 6;
constexpr float kArrowToPanel = 4.4f;
constexpr int kMissedCardText = 200;
constexpr int kStreakText = 203;

Canvas& GoalCanvas(UI_CardTarget::Slot slot) {
  return *GameUIManager::Instance().cardTarget->slot[slot];
}

Canvas& UndoCanvas() {
  return GameUIManager::Instance().unDoButton->GetNode().Need<Canvas>();
}

Canvas& SaveCanvas() {
  return GameUIManager::Instance().saveArea->GetNode().Need<Canvas>();
}

Canvas& BarCanvas() {
  return ComboBonus::Instance().GetNode().Need<Canvas>();
}

Canvas& Raise(Canvas& canvas) {
  canvas.SetLayer(SortingLayer::Tip);
  return canvas;
}

void Lower(Canvas& canvas) {
  canvas.SetLayer(SortingLayer::Default);
}

}  // namespace

TORVANE_COMPONENT(TipManager);

void TipManager::Bind(Binder& bind) {
  bind.Field("tipLightTemplate", tipLightTemplate).Field("mask", mask).Field("lights", lights);
  bind.Field("transformSkeletonParent", transformSkeletonParent);
  bind.Field("transformUndoSkeletonParent", transformUndoSkeletonParent);
  bind.Field("comboTip", comboTip).Field("comboText", comboText).Field("objUndo", objUndo);
  bind.Field("objGuideArrow", objGuideArrow).Field("textCommon", textCommon);
  bind.Field("buleTipGo1", buleTipGo1).Field("buleTipGo2", buleTipGo2);
}

void TipManager::ResetData() {
  // Resets at once instead of through the exits, whose delayed calls would still change cards
  // later. Pending calls are cancelled first, so that they can't act on the state set below.
  CancelAllCalls();
  tween::Kill(mask);
  mask->SetAlpha(0);
  mask->SetActive(false);
  for (const auto& part :
       {comboTip, objUndo, objGuideArrow, buleTipGo1, buleTipGo2, transformSkeletonParent}) {
    part->SetActive(false);
  }
  for (const auto& slot : GameUIManager::Instance().cardTarget->slot) Lower(*slot);
  for (Canvas* canvas : {&UndoCanvas(), &BarCanvas(), &SaveCanvas()}) Lower(*canvas);
  isSaveAreaTip = isComboTip = isShowingStreakTip = isBlueTip = false;
  DropCards();
  RecycleLights();
}

void TipManager::OnFrame() {
  if (!Input::Current().WentDown()) return;
  if (isComboTip && comboTip->ActiveSelf()) ExitComboTip();
  if (isBlueTip) ExitBlueTip();
  if (isShowingStreakTip) HideStreakTip();
}

void TipManager::ShowTip(const Cards& cards, const std::vector<Vec3>& pos) {
  RaiseMask(false);
  for (size_t i = 0; i < cards.size(); ++i) {
    Lift(*cards[i]);
    // A card on a pile may still be in flight, and not yet of its final size.
    const float scale = cards[i]->isUsed ? GameManager::handCardsScale : cards[i]->GetNode().WorldScale().x;
    // A light on a table card stays on it; one on a pile's place stays there.
    const bool onCard = !cards[i]->isUsed && pos[i] == cards[i]->Position();
    ShowLight(pos[i], scale, i == 0 ? Glow::Pointing : Glow::Steady, onCard ? cards[i].Get() : nullptr);
  }
}

void TipManager::ExitTip(bool canTouch, bool isFade) {
  RecycleLights();
  // Each flag is cleared as it is read, so a tip is closed once. For a save tip, `isFade` false
  // ends here: the mask stays up and the cards keep their Tip layer.
  if (std::exchange(isSaveAreaTip, false)) {
    ExitSaveAreaTip();
    if (!isFade) return;
  }
  if (std::exchange(isComboTip, false)) return ExitComboTip();
  if (isFade) LowerMask();
  ReleaseCards(canTouch);
}

void TipManager::ShowSaveAreaTip() {
  isSaveAreaTip = true;
  // Needs at least one used card: back() on an empty list is undefined.
  Lift(*GameManager::Instance().usedCardList.back());
  SaveCanvas().SetLayer(SortingLayer::Tip);
  RaiseMask();
  ShowLight(GameManager::UsedPos(), GameManager::handCardsScale, Glow::Steady);
  ShowLight(GameManager::SavePos(), GameManager::handCardsScale, Glow::Pointing);
}

void TipManager::ExitSaveAreaTip() {
  Lower(SaveCanvas());
  for (const auto& card : GameManager::Instance().usedCardList) Lift(*card);
}

void TipManager::ShowComboTip() {
  isComboTip = true;
  comboText->SetText(StartTip::RunTargetText());
  comboTip->SetActive(true);
  ShowGuide(*transformSkeletonParent, Raise(GoalCanvas(UI_CardTarget::kRunSlot)));
  RaiseMask();
}

void TipManager::ExitComboTip() {
  comboTip->SetActive(false);
  transformSkeletonParent->SetActive(false);
  Lower(GoalCanvas(UI_CardTarget::kRunSlot));
  LowerMask();
  ReleaseCards(true);
}

void TipManager::ShowBlueTip() {
  isBlueTip = true;
  buleTipGo1->SetActive(true);
  ShowGuide(*transformSkeletonParent, Raise(GoalCanvas(UI_CardTarget::kBlueSlot)));
  RaiseMask();
}

void TipManager::ExitBlueTip() {
  // Takes two presses. On the first, buleTipGo1 is still active, so the flag stays true,
  // buleTipGo2 takes over and the guide moves to the gold slot. On the second, buleTipGo1 is
  // already hidden, so the flag turns false and the tip closes.
  isBlueTip = buleTipGo1->ActiveSelf();
  buleTipGo1->SetActive(false);
  buleTipGo2->SetActive(isBlueTip);
  Lower(GoalCanvas(UI_CardTarget::kBlueSlot));
  if (isBlueTip) return ShowGuide(*transformSkeletonParent, Raise(GoalCanvas(UI_CardTarget::kGoldSlot)));

  transformSkeletonParent->SetActive(false);
  LowerMask();
  // The gold slot stays on the Tip layer until the mask has faded, or it would go dim for a
  // moment.
  After(kLowerTime, [] { Lower(GoalCanvas(UI_CardTarget::kGoldSlot)); });
}

void TipManager::ShowStreakTip() {
  isShowingStreakTip = true;
  GameManager::Instance().SetCardsTappable(false);
  ShowCommonTip(kStreakText, BarCanvas(), {-0.3f, -1.7f, 0}, 180);
}

void TipManager::HideStreakTip() {
  isShowingStreakTip = false;
  objUndo->SetActive(false);
  HideCommonTip(BarCanvas());
}

void TipManager::ShowUndoTip() {
  ShowCommonTip(kMissedCardText, UndoCanvas(), {0, 2.5f, 0}, 0);
}

void TipManager::HideUndoTip() {
  // The undo tip and the streak tip share objUndo, so an active panel alone doesn't prove that the
  // undo tip is the one showing.
  if (objUndo->ActiveSelf() && !isShowingStreakTip) HideCommonTip(UndoCanvas());
}

void TipManager::ShowCommonTip(int textId, Canvas& subject, Vec3 arrowOffset, float arrowAngle) {
  GameManager::Instance().canTouch = false;
  RaiseMask();
  objUndo->SetActive(true);
  textCommon->SetText(MainText(textId));
  objGuideArrow->SetActive(true);
  // The panel goes to the side the arrow was offset to. The streak tip's arrow sits 1.7 below the
  // bar and its panel 4.4 lower still, 6.1 in all; the undo tip goes 2.5 up and then another 4.4,
  // 6.9 in all.
  const Vec3 arrow = subject.GetNode().WorldPosition() + arrowOffset;
  objGuideArrow->SetWorldPosition(arrow);
  // Right behind the arrow, where it hides least of the table.
  objUndo->SetWorldPosition({0, arrow.y + std::copysign(kArrowToPanel, arrowOffset.y), 0});
  objGuideArrow->SetLocalAngles({0, 0, arrowAngle});
  ShowGuide(*transformUndoSkeletonParent, Raise(subject));
}

void TipManager::HideCommonTip(Canvas& subject) {
  objGuideArrow->SetActive(false);
  Lower(subject);
  LowerMask();
  ReleaseCards(true, [this] {
    objUndo->SetActive(false);
    GameManager::Instance().canTouch = true;
  });
}

void TipManager::ShowGuide(Node& anchor, const Canvas& subject) {
  // The hand comes from the side that has room for it.
  const Vec3 spot = subject.GetNode().WorldPosition();
  // A subject right of centre gets a mirrored guide 0.6 to its left; one at the centre or left of
  // it gets the guide 0.6 to its right.
  const float side = spot.x > 0 ? -1 : 1;
  anchor.SetLocalScale({side, 1, 1});
  anchor.SetWorldPosition(spot + Vec3(0.6f * side, -0.5f, 0));
  anchor.SetActive(true);
  PublicSkeleton::Instance().ChangeParent(anchor);
}

void TipManager::ShowTool2Tip(const Cards& cards) {
  for (const auto& card : cards) {
    Lift(*card);
    // ShowLight resets the angle to zero, so the turn has to be applied to the light it returns.
    ShowLight(card->Position(), card->GetNode().WorldScale().x, Glow::Pulsing, card.Get())
        .SetLocalAngles(-card->endAngle);
  }
  RaiseMask();
}

void TipManager::EixtTool2Tip() {
  ExitTip(true, true);
}

void TipManager::ShowHintMask(bool show) {
  if (!show) return LowerMask();
  RaiseMask();
  // Has to follow RaiseMask, which makes the mask catch taps.
  mask->SetCatchesTaps(false);
}

void TipManager::RaiseMask(bool dims) {
  // A fade-out still running would hide the mask at its end, so it is stopped before the mask is
  // shown again.
  tween::Kill(mask);
  mask->SetEnabled(dims);
  mask->SetCatchesTaps(true);
  mask->SetActive(true);
  tween::Fade(mask, dims ? kMaskAlpha : 0, kRaiseTime);
}

void TipManager::LowerMask() {
  tween::Kill(mask);
  tween::Fade(mask, 0, kLowerTime).ThenHide(mask->GetNode());
}

void TipManager::Lift(Card& card) {
  tipCards.push_back(card);
  card.SetName(SortingLayer::Tip);
  card.SetTappable(true);
}

void TipManager::DropCards() {
  for (const auto& card : std::exchange(tipCards, {})) card->SetName(SortingLayer::Card);
}

void TipManager::ReleaseCards(bool tappable, std::function<void()> then) {
  // The wait equals the mask's fade-out of 0.25 seconds. `then` runs last, so it finds the cards
  // already back on their own layer.
  After(kLowerTime, [this, tappable, then = std::move(then)] {
    GameManager::Instance().SetCardsTappable(tappable);
    DropCards();
    if (then) then();
  });
}

void TipManager::OnLayout() {
  for (const auto& [light, card] : cardLights) {
    if (!card || card->isUsed) continue;
    const float scale = card->GetNode().WorldScale().x;
    // The sign of x holds the mirroring that ShowLight chose; copysign keeps it while the size
    // follows the card.
    light->SetLocalScale({std::copysign(scale, light->LocalScale().x), scale, scale});
    light->SetWorldPosition(card->Position());
  }
}

Node& TipManager::ShowLight(Vec3 pos, float scale, Glow glow, Card* card) {
  if (tipLightPool.empty()) tipLightPool.push_back(InstantiateInactive(tipLightTemplate, *lights));
  Node& light = *tipLightList.emplace_back(tipLightPool.back());
  tipLightPool.pop_back();
  // Near the right edge the hand has to come from the left.
  light.SetLocalScale({pos.x > kLastRoomForHand ? -scale : scale, scale, scale});
  light.SetLocalAngles(Vec3(0));
  light.SetWorldPosition(pos);
  light.SetActive(true);
  if (card) cardLights.emplace_back(light, *card);

  auto& ring = *light.GetBelow<Image>();
  tween::Kill(ring);
  ring.SetAlpha(0);
  tween::Fade(ring, 1, kRaiseTime).Eased(Ease::Linear).Yoyo(glow == Glow::Steady ? 1 : kForever);

  auto& hand = *light.GetBelow<Skeleton>();
  hand.SetActive(glow == Glow::Pointing);
  hand.SetAlpha(0);
  tween::Fade(hand, 0.95f, 0.2f).Eased(Ease::Linear);
  return light;
}

void TipManager::RecycleLights() {
  // The pairs go first, or OnLayout would go on moving lights that are back in the pool.
  cardLights.clear();
  for (const auto& light : std::exchange(tipLightList, {})) {
    // Pulsing and pointing rings fade without end, so their tween has to be killed here.
    tween::Kill(light->GetBelow<Image>());
    light->SetActive(false);
    tipLightPool.push_back(light);
  }
}

}  // namespace torvane
