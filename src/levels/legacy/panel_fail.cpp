/*
 * Books a failed attempt and shows how close it came. OnEnter counts the failure, reports the end,
 * takes a life and draws the goals; the points and the button back to the map follow on timers.
 * Whether a retry is offered depends at first on the saved version number, and VideoFinished puts
 * the points in its place. Retry may restart the sale's countdown and leaves a flag for UIMap
 * before closing.
 */
#include "levels/legacy/panel_fail.h"

#include "cardscreen/hud/ui_counters.h"
#include "cardtable/game_manager.h"
#include "economy/lives/lives_model.h"
#include "economy/offers/sale_off.h"
#include "engine/animation/tween.h"
#include "engine/scene/binder.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "frame/shortcuts.h"
#include "frame/state/data_manager.h"
#include "frame/state/saved_keys.h"
#include "frame/utility.h"
#include "frame/widgets/button_state.h"
#include "levels/legacy/ui_map.h"
#include "levels/level_data_manager.h"
#include "platform/system_notify.h"
#include "platform/system_porting.h"

namespace torvane {
namespace {

const SavedInt kFailCount("FailCount");
/// Not the flag that a purchase sets.
const SavedInt kNoSale("NoAds");
const SavedInt kShowGift("ShowGift");
const SavedInt kSaleHour("SaleHour");
const SavedInt kSaleMinute("SaleMinute");
const SavedInt kSaleSecond("SaleSecond");
/// The first retry at or above each of them restarts the sale's countdown.
constexpr std::array kSaleLevels = {30, 50, 70};

// Each sale level has its own ShowGift flag, so it restarts the countdown only once. A first retry
// at level 55 passes 30 and 50 in one go and sets both flags; 70 is left for later.
void RearmSale() {
  if (kNoSale.Get() != 0) return;
  for (const int level : kSaleLevels) {
    if (kShowGift[level].Get() != 0 || LevelDataManager::Instance().CurrentLevel() < level) continue;
    kShowGift[level].SetFlag();
    const DateTime now = Utility::Now();
    kSaleHour.Set(now.Hour());
    kSaleMinute.Set(now.Minute());
    kSaleSecond.Set(now.Second());
    SaleOff::RestartCountdown();
  }
}

}  // namespace

TORVANE_COMPONENT(PanelFail);

void PanelFail::Bind(Binder& bind) {
  LevelEndPanel::Bind(bind);
  bind.Field("heartCount", heartCount).Field("seedText", seedText);
  bind.Field("pointGo", pointGo).Field("retryGo", retryGo).Field("okButton", okButton);
  bind.Field("videoButton", videoButton).Field("backToMapButton", backToMapButton);
  bind.Field("comboCard", comboCard).Field("comboMark", comboMark);
  bind.Field("normalCard", normalCard).Field("noramlMark", noramlMark);
  bind.Field("markSprite", markSprite).Field("cardSprite", cardSprite);
  bind.Handler("ButtonOK", &PanelFail::ButtonOK).Handler("ButtonVideo", &PanelFail::ButtonVideo);
  bind.Handler("Retry", &PanelFail::Retry);
}

void PanelFail::OnEnter() {
  // PanelPass shows its UFO only while this is 0, so a failure lets it come again.
  saved::kUFO.Set(0);
  SetButtonAvailable(*okButton, true);
  const bool newerInstall = DataManager::GetMyVersion() > 1;
  OfferRetry(newerInstall);
  videoButton->SetActive(newerInstall);
  backToMapButton->SetActive(false);
  kFailCount.Add(1);
  saved::kSaleOffPack.Add(1);
  SystemPorting::OpenFullScreenAd();
  PlaySound(SoundName::Fail);
  SlideIn();
  ReportEnd(SystemPorting::LoseStage);

  LivesModel::Instance().SubtracALife();
  // Read after SubtractALife, so that the count takes in the life just lost.
  heartCount->SetText(LivesModel::Instance().CurrentLives());
  ShowTarget();
  seedText->SetText(0);
  After(0.6f, [this] { ShowSeed(); });
  After(2, [this] { backToMapButton->SetActive(true); });
}

void PanelFail::OfferRetry(bool offered) {
  retryGo->SetActive(offered);
  pointGo->SetActive(!offered);
}

void PanelFail::ShowTarget() {
  const GameManager& table = GameManager::Instance();
  for (const auto& card : normalCard) card->SetActive(false);
  const bool hasRun = table.targetCombo > 0;
  comboCard->SetActive(hasRun);
  // Without a run to reach, the mark is still set but stays hidden with its card.
  ShowMark(*comboMark, table.currentTargetCombo >= table.targetCombo);

  // The run stands in the first slot's place, and blue cards are then left out.
  int slot = hasRun ? 1 : 0;
  // With no run, 2 blue cards of which 1 is collected take slots 0 and 1, as reached and missed;
  // the gold ones go on from slot 2.
  for (int i = 0; !hasRun && i < table.blueCardCount; ++i)
    ShowGoalCard(slot++, true, i < table.currentBlueCard);
  for (int i = 0; i < table.targetCard; ++i) ShowGoalCard(slot++, false, i < table.currentTargetCard);
}

void PanelFail::ShowGoalCard(int slot, bool blue, bool reached) {
  if (slot >= std::ssize(normalCard)) return;
  normalCard[slot]->SetActive(true);
  normalCard[slot]->SetSprite(cardSprite.at(blue ? 1 : 0));
  ShowMark(*noramlMark.at(slot), reached);
}

void PanelFail::ShowMark(Image& mark, bool reached) const {
  mark.SetSprite(markSprite.at(reached ? 0 : 1));
  mark.SetNativeSize();
}

void PanelFail::ShowSeed() {
  // Without points earned, the text keeps the 0 that OnEnter wrote.
  if (*UI_SeedCount::earnedPoint <= 0) return;
  tween::Number(seedText, 0, *UI_SeedCount::earnedPoint, 1, [this](double shown) {
    seedText->SetText("+" + std::to_string(static_cast<int>(shown)));
    PlaySound(SoundName::PassScore);
  });
}

void PanelFail::ButtonOK() {
  PlayClick();
  // Stays unavailable until OnEnter restores it.
  SetButtonAvailable(*okButton, false);
}

void PanelFail::ButtonVideo() {
  PlayClick();
  if (!*SystemNotify::isVideoReady) return EnterPanel(PanelType::PassVideoNotReady);
  AskForVideo(kVideoFailRetry);
}

void PanelFail::Retry() {
  RearmSale();
  // Set before closing, since closing is what leads to the home screen.
  UIMap::isRetry = true;
  Close();
}

}  // namespace torvane
