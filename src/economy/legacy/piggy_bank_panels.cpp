/*
 * Shows two piggy banks: the panels work on the gems of PiggyBankModel, the icon on the coin count
 * of DataManager. The main panel and the icon are redrawn whole from the current state, when they
 * open and whenever a change is signalled. Only a pulse could carry over from the last drawing, so
 * it is stopped first. A tap on the icon opens the main panel.
 */
#include "economy/legacy/piggy_bank_panels.h"

#include "economy/piggy/piggy_bank_model.h"
#include "economy/rewards/panel_bonus_get.h"
#include "economy/shops/products.h"
#include "engine/animation/tween.h"
#include "engine/scene/binder.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "frame/shortcuts.h"
#include "frame/state/data_manager.h"
#include "frame/state/saved_int.h"
#include "frame/widgets/button_state.h"
#include "localization/amount_text.h"

namespace torvane {
namespace {

const SavedInt kPiggyBankOpen("PiggyBankOpen");

constexpr float kPulseTime = 0.5f;

// Killing a tween leaves the node at the scale it had reached; without the reset the next pulse
// would start from there.
void StopPulse(Node& node) {
  tween::Kill(node);
  node.SetLocalScale(1);
}

}  // namespace

TORVANE_COMPONENT(PanelPiggyBank);
TORVANE_COMPONENT(PanelPiggyBankBonus);
TORVANE_COMPONENT(PiggyBankIcon);

void PanelPiggyBank::Bind(Binder& bind) {
  PanelBase::Bind(bind);
  bind.Field("icon", icon).Field("iconFull", iconFull).Field("goldCountText", goldCountText);
  bind.Field("fullText", fullText).Field("tittleText", tittleText).Field("TextGo", TextGo);
  bind.Field("collectButton", collectButton).Handler("Buy", &PanelPiggyBank::Buy);
}

void PanelPiggyBank::GetData() {
  PanelBase::GetData();
  DataManager::OnPiggyBankGoldChange->Listen(this, &PanelPiggyBank::ShowCount);
  PiggyBankModel::Instance().changeAction.Listen(this, &PanelPiggyBank::ShowCount);
}

void PanelPiggyBank::OnEnter() {
  PanelBase::OnEnter();
  ShowCount();
}

void PanelPiggyBank::OnPause() {
  PanelBase::OnPause();
  SetActive(false);
}

void PanelPiggyBank::OnResume() {
  PanelBase::OnResume();
  SetActive(true);
}

void PanelPiggyBank::OnExit() {
  PanelBase::OnExit();
  iconFull->SetActive(false);
}

void PanelPiggyBank::ShowCount() {
  const PiggyBankModel& model = PiggyBankModel::Instance();
  const bool full = model.IsFull();
  icon->SetActive(!full);
  iconFull->SetActive(full);
  goldCountText->SetText(model.CurrentGems());
  fullText->SetActive(full);
  tittleText->SetActive(!full);
  // Full is tested first, so a full bank shows entry 2 even if it can be bought too; one that can
  // be bought but is not full shows 1, and any other 0.
  ShowOnly(TextGo, full ? 2 : model.CanBuy() ? 1 : 0);

  Node& button = collectButton->GetNode();
  // ShowCount runs at each change, so the pulse of the last run has to end before a new one may
  // start.
  StopPulse(button);
  if (model.CanBuy()) tween::Scale(button, {1.05f, 0.95f, 1}, kPulseTime).Yoyo();
  SetButtonAvailable(*collectButton, model.CanBuy());
}

void PanelPiggyBank::Buy() {
  // Asked again at the tap, so that the purchase does not rest on how the button was last drawn.
  if (PiggyBankModel::Instance().CanBuy()) BuyPiggy(false);
}

void PanelPiggyBankBonus::Bind(Binder& bind) {
  PanelBase::Bind(bind);
  bind.Handler("GetBonus", &PanelPiggyBankBonus::GetBonus);
}

void PanelPiggyBankBonus::GetBonus() {
  PiggyBankModel& model = PiggyBankModel::Instance();
  kPiggyBankOpen.Set(0);
  Close();
  // The gems are read for the bonus before the next line empties the bank; the other way round it
  // would pay 0.
  PanelBonusGet::Open(BonusOf(kCoinSlot, model.CurrentGems()));
  model.SetCurrentGems(0);
}

void PiggyBankIcon::Bind(Binder& bind) {
  bind.Field("slot", slot).Field("countText", countText).Field("gold", gold).Field("collect", collect);
  bind.Handler("Enter", &PiggyBankIcon::Enter);
}

void PiggyBankIcon::OnWake() {
  DataManager::OnPiggyBankGoldChange->Listen(this, &PiggyBankIcon::RefreshContent);
}

void PiggyBankIcon::RefreshContent() {
  const bool full = DataManager::PiggyBankGoldFull();
  // Brings the slot back to scale 1 even when the bank is no longer full and no new pulse follows.
  StopPulse(*slot);
  slot->SetActive(DataManager::ShowPiggyBank());
  countText->SetText(AmountText(DataManager::GetPiggyBankGoldCount()));
  gold->SetActive(!full);
  collect->SetActive(full);
  if (full) tween::Scale(slot, 1.05f, kPulseTime).Yoyo(4).Delay(1);
}

void PiggyBankIcon::Enter() {
  PlayClick();
  EnterPanel(PanelType::PiggyBank);
}

}  // namespace torvane
