/*
 * Shows the current piggy's progress and sells it. RefreshContent redraws the panel on entry and
 * on the model's changeAction, using the shown gems so that it agrees with the coins landing on
 * the level-complete panel. Purchase and payout are separate steps: the button only starts
 * BuyPiggy, and NotifyUserHaveBought pays the gems.
 */
#include "economy/piggy/ui_piggy_bank.h"

#include "economy/offers/gift_data.h"
#include "economy/piggy/piggy_bank_model.h"
#include "economy/piggy/piggy_widgets.h"
#include "economy/shops/products.h"
#include "engine/animation/animator.h"
#include "engine/animation/skeleton.h"
#include "engine/scene/binder.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "frame/shortcuts.h"
#include "frame/state/data_manager.h"
#include "frame/widgets/button_state.h"

namespace torvane {
namespace {

// Each of these headings is followed in the table by its explanation.
constexpr int kSavingText = 156;
constexpr int kReadyText = 158;
constexpr int kFullText = 160;

}  // namespace

TORVANE_COMPONENT(UIPiggyBank);

void UIPiggyBank::NotifyUserHaveBought() {
  PiggyBankModel& model = PiggyBankModel::Instance();
  // Read before the reset, as it is the amount to pay. SetPiggyBought comes last because it raises
  // changeAction, and listeners should then find the next piggy with 0 gems.
  const int gems = model.CurrentGems();
  ShowCoinReward(gems);
  DataManager::ChangeGoldCount(gems);
  model.SetCurrentGems(0);
  model.SetPiggyBought();
}

void UIPiggyBank::Bind(Binder& bind) {
  UIBasePanel::Bind(bind);
  bind.Field("piggy", piggy)
      .Field("textBold", textBold)
      .Field("textInfo", textInfo)
      .Field("textDes", textDes);
  bind.Field("textGemsCount", textGemsCount).Field("textPrice", textPrice).Field("imageFill", imageFill);
  bind.Field("buttonCollect", buttonCollect)
      .Handler("OnButtonCollectTaped", &UIPiggyBank::OnButtonCollectTaped);
}

void UIPiggyBank::OnWake() {
  MonoSingleton::OnWake();
  PiggyBankModel::Instance().changeAction.Listen(this, &UIPiggyBank::RefreshContent);
}

void UIPiggyBank::OnEnter() {
  UIBasePanel::OnEnter();
  RefreshContent();
}

void UIPiggyBank::RefreshContent() {
  const PiggyBankModel& model = PiggyBankModel::Instance();
  // As the piggy of the level-complete panel shows it while its coins land.
  const PiggyStatus status = model.ShownStatus();
  const bool canBuy = status >= PiggyStatus::ReadyToBuy;
  const bool full = status == PiggyStatus::Full;
  // Full is tested first, since a full piggy also satisfies canBuy. The explanation is the next
  // text id: 160 for the full heading, 161 for its explanation.
  const int heading = full ? kFullText : canBuy ? kReadyText : kSavingText;
  textBold->SetText(MainText(heading));
  textInfo->SetText(MainText(heading + 1));
  textDes->SetText(PiggyCaption());
  textGemsCount->SetText(model.ShownGems());
  textPrice->SetText(PriceText(DataManager::FixedData().piggyBankData.price));
  // The cast avoids integer division, which would give 0 up to the cap; 300 gems fill 0.6 of the
  // image.
  imageFill->SetFillAmount(static_cast<float>(model.ShownGems()) / PiggyBankModel::maxGems);
  SetButtonAvailable(*buttonCollect, canBuy);
  buttonCollect->GetNode().Need<Animator>().SetEnabled(canBuy);
  // Three cases: "standy" with true when ready to buy, "animation" with true when full, and
  // "animation" with false while still saving.
  piggy->Play(canBuy && !full ? "standy" : "animation", canBuy);
}

void UIPiggyBank::OnButtonCollectTaped() {
  // CanBuy goes by the saved gems, including those not yet shown, and the payout uses the same
  // total.
  if (PiggyBankModel::Instance().CanBuy()) BuyPiggy(false);
}

}  // namespace torvane
