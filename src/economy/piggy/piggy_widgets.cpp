/*
 * Draws the piggy on the home screen and on the level-complete panel, both refreshed through the
 * model's changeAction while enabled. On the level-complete panel, BankStars must run before
 * TryAddCoinsToPiggy: it saves the gems of all stars and notes what each one added. Each thrown
 * coin then reveals its own share in LandCoin, so the saved total runs ahead of the shown one
 * until the last coin lands or the view is disabled.
 */
#include "economy/piggy/piggy_widgets.h"

#include "economy/piggy/piggy_bank_model.h"
#include "engine/animation/skeleton.h"
#include "engine/animation/tween.h"
#include "engine/app.h"
#include "engine/layout/layout.h"
#include "engine/scene/binder.h"
#include "engine/ui/label.h"
#include "frame/shortcuts.h"
#include "localization/main_text_ids.h"

namespace torvane {
namespace {

constexpr int kTotalText = 96;
constexpr float kCoinDepth = -50;
constexpr float kThrowHeight = 200;
constexpr float kThrowTime = 0.6f;
constexpr float kBounceHeight = 150;
constexpr float kBounceTime = 0.8f;

}  // namespace

TORVANE_COMPONENT(PiggyBankContent);
TORVANE_COMPONENT(PiggyItem);

std::string PiggyCaption() {
  return MainText(PiggyBankModel::Instance().ShownStatus() == PiggyStatus::Full ? main_text::kFull
                                                                                : kTotalText);
}

void PiggyView::Bind(Binder& bind) {
  bind.Field("piggy", piggy).Field("textCount", textCount);
  bind.Handler("OnButtonPiggyTaped", &PiggyView::OnButtonPiggyTaped);
}

void PiggyView::OnButtonPiggyTaped() {
  PlayClick();
  OpenPanel(UIPanelType::UIPiggyBank);
}

void PiggyView::ShowGems() {
  textCount->SetText(PiggyBankModel::Instance().ShownGems());
}

void PiggyView::ShowMood() {
  piggy->Play(PiggyBankModel::Instance().ShownStatus() == PiggyStatus::Full ? "animation" : "standy", true);
}

void PiggyBankContent::Bind(Binder& bind) {
  PiggyView::Bind(bind);
  bind.Field("objPiggy", objPiggy).Optional("objOther", objOther).Field("textDes", textDes);
  bind.Field("transformGoldStarts", transformGoldStarts).Field("transformGoldEnds", transformGoldEnds);
}

void PiggyBankContent::RefreshContent() {
  // IsSaving goes by the saved gems, while the caption, count and mood below go by the shown ones.
  const bool saving = PiggyBankModel::Instance().IsSaving();
  objPiggy->SetActive(saving);
  if (objOther) objOther->SetActive(!saving);
  textDes->SetText(PiggyCaption());
  ShowGems();
  ShowMood();
}

void PiggyBankContent::OnDisable() {
  // Coins that did not land show no more.
  if (Banked()) PiggyBankModel::Instance().ShowGems(PiggyBankModel::maxGems);
  // Clearing the mark makes Banked false, so a coin that lands later cannot reveal its gems a
  // second time.
  bankedPiggy = -1;
  PiggyView::OnDisable();
}

bool PiggyBankContent::Banked() const {
  // A purchase raises the model's index, which no longer matches bankedPiggy; that is how coins
  // still in flight learn that their gems are gone.
  return bankedPiggy >= 0 && bankedPiggy == PiggyBankModel::Instance().PiggyIndex();
}

void PiggyBankContent::BankStars(int stars) {
  PiggyBankModel& model = PiggyBankModel::Instance();
  // Gems left unshown by an earlier call are revealed first, since the list that says which coin
  // carries them is about to be cleared.
  if (Banked()) model.ShowGems(PiggyBankModel::maxGems);
  bankedPiggy = -1;
  bankedGems.clear();
  // A piggy that is not saving takes no coin.
  if (!model.IsSaving()) return;
  bankedPiggy = model.PiggyIndex();
  // Stars beyond the third add nothing. An entry may be less than the star's worth, even 0, once
  // the piggy reaches its cap.
  for (int index = 0; index < std::min<int>(stars, std::ssize(PiggyBankModel::starGems)); ++index)
    bankedGems.push_back(model.AddUnshownGems(PiggyBankModel::starGems[index]));
}

void PiggyBankContent::TryAddCoinsToPiggy(int index) {
  // Once the piggy is bought, what the coins left would have shown has been paid with it.
  if (!Banked() || index >= std::ssize(bankedGems)) return;

  Node& start = *transformGoldStarts.at(index);
  Node& coin = Instantiate("RotateCoin", start);
  coin.SetLocalPosition({0, 0, kCoinDepth});
  coin.SetLocalScale(1.2f);
  // The coin is a child of the start node, so the target has to be converted to that node's local
  // space.
  const Vec3 end = start.ToLocal(transformGoldEnds.at(index)->WorldPosition());
  tween::JumpLocal(coin, end, kThrowHeight, kThrowTime).Then(this, [this, &coin, index] {
    LandCoin(coin, index);
  });
}

void PiggyBankContent::LandCoin(Node& coin, int index) {
  PiggyBankModel& model = PiggyBankModel::Instance();
  PlayEffect("piggy_add_gems");
  // Taken before ShowGems, so that the comparison below can tell whether this very coin changed
  // the status.
  const PiggyStatus before = model.ShownStatus();
  // A coin that meets a piggy already shown as full bounces off. From 480 gems, three stars bank
  // 10, 10 and 0: two coins bring the piggy to 500 and the third bounces.
  if (before == PiggyStatus::Full) {
    const Vec3 end = coin.LocalPosition();
    tween::JumpLocal(coin, {end.x + RandomRange(-80, 80), end.y - 100, kCoinDepth}, kBounceHeight,
                     kBounceTime);
    coin.Destroy(kBounceTime);
  } else {
    // The gems are in the piggy since the win, and only show now.
    if (Banked()) model.ShowGems(bankedGems.at(index));
    coin.Destroy();
  }
  // Comes after ShowGems, whose signal leads to RefreshContent and so to ShowMood, which plays an
  // animation on the same skeleton.
  piggy->Play("animation2", false);
  piggy->Queue("standy", true);

  const PiggyStatus after = model.ShownStatus();
  // The panel opens only on the coin that crosses a threshold. From 240 shown gems, the first coin
  // gives 250, still CanNotBuy; the second gives 270 and opens it; the third gives 310 and changes
  // nothing.
  if (after != before && after >= PiggyStatus::ReadyToBuy) {
    model.SetNewReaded();
    OpenPanel(UIPanelType::UIPiggyBank);
  }
}

void PiggyItem::Bind(Binder& bind) {
  PiggyView::Bind(bind);
  bind.Field("objContent", objContent).Field("objNormal", objNormal).Field("objFull", objFull);
}

void PiggyItem::RefreshContent() {
  const PiggyStatus status = PiggyBankModel::Instance().ShownStatus();
  objContent->SetActive(status != PiggyStatus::NotReady);
  objNormal->SetActive(status != PiggyStatus::Full);
  objFull->SetActive(status == PiggyStatus::Full);
  ShowGems();
  ShowMood();
}

void PiggyView::OnEnable() {
  PiggyBankModel::Instance().changeAction.Listen(this, &PiggyView::RefreshContent);
  // The signal tells only of later changes, so what happened while the view was disabled is picked
  // up here.
  RefreshContent();
}

void PiggyView::OnDisable() {
  PiggyBankModel::Instance().changeAction.Forget(this);
}

}  // namespace torvane
