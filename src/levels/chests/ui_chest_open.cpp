/*
 * Runs the panel in which a chest lands, is opened card by card and is claimed. Open stores the
 * kind of chest, and OnEnter draws the rewards into `claim`, fills the hidden cards and starts
 * ShowUp. Its open button leads to Reveal, which ends with the claim button. The claim then goes
 * to GemEndPos for payment, or OnExit abandons it if the panel closes first.
 */
#include "levels/chests/ui_chest_open.h"

#include "engine/animation/animator.h"
#include "engine/animation/skeleton.h"
#include "engine/animation/tween.h"
#include "engine/scene/binder.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "frame/shortcuts.h"
#include "levels/chests/gem_end_pos.h"
#include "localization/amount_text.h"

namespace torvane {

namespace {

constexpr int kStarChestText = 84;
constexpr int kLevelChestText = 87;
constexpr float kButtonTime = 0.3f;
constexpr float kChestScale = 0.8f;

void PopIn(Node& button) {
  tween::Kill(button);
  button.SetLocalScale(0);
  button.SetActive(true);
  tween::Scale(button, 1, kButtonTime).Eased(Ease::OutBack);
}

}  // namespace

TORVANE_COMPONENT(UIChestOpen);

void UIChestOpen::Open(ChestType type) {
  PlayEffect("button_taped");
  // Stored before the panel opens, because OnEnter reads it.
  chestType = type;
  OpenPanel(UIPanelType::UIChestOpen);
}

void UIChestOpen::Bind(Binder& bind) {
  UIBasePanel::Bind(bind);
  bind.Field("blueChestSA", blueChestSA).Field("purpleChestSA", purpleChestSA).Field("textTitle", textTitle);
  bind.Field("objButtonOpen", objButtonOpen).Field("objButtonClaim", objButtonClaim);
  bind.Field("animatorCards", animatorCards)
      .Field("gameItems", gameItems)
      .Field("textItemCounts", textItemCounts);
  bind.Handler("OnButtonOpenTaped", &UIChestOpen::OnButtonOpenTaped);
  bind.Handler("OnButtonClaimTaped", &UIChestOpen::OnButtonClaimTaped);
}

void UIChestOpen::OnEnter() {
  UIBasePanel::OnEnter();
  claim = ChestClaim::Begin(chestType);
  // Left true by an earlier run, it would make the open button dead.
  revealing = false;

  const bool isStarChest = claim->type == ChestType::StarChest;
  purpleChestSA->SetActive(isStarChest);
  blueChestSA->SetActive(!isStarChest);
  chest = isStarChest ? purpleChestSA : blueChestSA;
  textTitle->SetText(MainText(isStarChest ? kStarChestText : kLevelChestText));
  for (size_t card = 0; card < claim->rewards.size(); ++card) {
    // The layout must supply an animator, an item and a label for each of the three rewards; at()
    // throws if a list is shorter.
    animatorCards.at(card)->SetActive(false);
    gameItems.at(card)->SetItem(claim->rewards[card].item);
    textItemCounts.at(card)->SetText("+" + AmountText(claim->rewards[card].count));
  }
  StartRoutine(ShowUp());
}

void UIChestOpen::OnExit() {
  UIBasePanel::OnExit();
  // Empty after a claim, so this applies only to a panel closed unclaimed. From the eleventh star
  // chest on, opening it again draws new rewards.
  if (claim) std::exchange(claim, {})->Abandon();
}

Routine UIChestOpen::ShowUp() {
  objButtonOpen->SetActive(false);
  objButtonClaim->SetActive(false);
  chest->GetNode().SetLocalScale(0);
  chest->Play("init", false);
  co_await Seconds(0.5f);
  chest->GetNode().SetLocalScale(kChestScale);
  chest->Play("whereabouts", false);
  PlayEffect("chest_land");
  co_await Seconds(1.267f);
  PopIn(*objButtonOpen);
  chest->Play("standby", true);
}

void UIChestOpen::OnButtonOpenTaped() {
  // A second tap while the button shrinks would otherwise run another Reveal alongside the first.
  if (std::exchange(revealing, true)) return;
  PlayEffect("button_taped");
  StartRoutine(Reveal());
}

Routine UIChestOpen::Reveal() {
  // The button may still be popping in, and that tween would work against the shrinking.
  tween::Kill(objButtonOpen);
  tween::Scale(objButtonOpen, 0, kButtonTime).ThenHide(objButtonOpen);
  chest->Play("oppen1", false);
  co_await Seconds(0.5f);
  ShowCard(0);
  co_await Seconds(0.6f);
  // Card 0 came with the first opening animation. With three cards the claim button appears after
  // 0.5 + 0.6 + 2 * (0.3 + 0.467) = 2.634 seconds.
  for (int card = 1; card < std::ssize(animatorCards); ++card) {
    chest->Play("oppen2", false);
    co_await Seconds(0.3f);
    ShowCard(card);
    co_await Seconds(0.467f);
  }
  chest->Play("box", true);
  PopIn(*objButtonClaim);
}

void UIChestOpen::ShowCard(int card) {
  animatorCards[card]->SetActive(true);
  PlayEffect("chest_open");
}

void UIChestOpen::OnButtonClaimTaped() {
  // Taken out before the panel closes, or OnExit would abandon a claim that is about to be paid. A
  // second tap finds it empty and returns.
  const std::optional<ChestClaim> claimed = std::exchange(claim, {});
  if (!claimed) return;
  OnCloseButtonTaped();
  GemEndPos::Instance().Collect(*claimed);
  // isOpening is still set here, so the widget redraws as not ready while the coins fly. Pay
  // raises the signal again.
  claimed->Announce();
}

}  // namespace torvane
