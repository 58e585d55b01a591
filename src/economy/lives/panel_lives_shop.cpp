/*
 * Draws the lives state from LivesModel and turns taps into purchases. RefreshContent rebuilds the
 * whole view from the model and keeps no copy of its own, so handlers change the model first and
 * redraw afterwards, or leave the redraw to the repeating call started in OnEnable. Paid handlers
 * go through SpendCoinsOrOpenShop and stop when it returns false, before anything is granted. The
 * refill and the unlimited day are then presented through PanelBonusGet, while a raised maximum
 * and a used spare life are applied here and confirmed with ShowSuccess.
 */
#include "economy/lives/panel_lives_shop.h"

#include <fmt/core.h>

#include "economy/lives/lives_model.h"
#include "economy/rewards/panel_bonus_get.h"
#include "engine/scene/binder.h"
#include "engine/time/date_time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "frame/shortcuts.h"
#include "frame/utility.h"
#include "frame/widgets/button_state.h"
#include "localization/main_text_ids.h"
#include "platform/system_porting.h"
#include "platform/video/rewarded_video.h"

namespace torvane {
namespace {

// The price labels and the charges both read these three constants, so the price shown and the
// price paid change together.
constexpr int kRefillPrice = 99;
constexpr int kMaxAddPrice = 199;
constexpr int kUnlimitedPrice = 299;
constexpr int kUnlimitedSeconds = kSecondsPerDay;

constexpr int kNextLifeText = 4;
constexpr int kUnlimitedEndsText = 5;
constexpr int kFullText = 6;
constexpr int kMaxRaisedText = 62;
constexpr int kLeftText = 70;
constexpr int kUseText = 71;
constexpr int kGetText = 72;
constexpr int kLifeAddedText = 73;

LivesModel& Lives() {
  return LivesModel::Instance();
}

// A count above the maximum is full as well, hence >= and not ==.
bool LivesAreFull() {
  return Lives().CurrentLives() >= Lives().MaxLives();
}

bool CanUseSpareLife() {
  return !LivesAreFull() && Lives().BonusLives() > 0;
}

}  // namespace

TORVANE_COMPONENT(PanelLivesShop);

void PanelLivesShop::Bind(Binder& bind) {
  PanelBase::Bind(bind);
  bind.Field("hearts", hearts).Field("textTimeLeft", textTimeLeft).Field("textRefillPrice", textRefillPrice);
  bind.Field("textMaxAddPrice", textMaxAddPrice).Field("textUnlimitedPrice", textUnlimitedPrice);
  bind.Field("textJackpotLeft", textJackpotLeft).Field("textJackpotButton", textJackpotButton);
  bind.Field("buttonWatch", buttonWatch).Field("buttonRefill", buttonRefill).Field("buttonMax", buttonMax);
  bind.Handler("Buy", &PanelLivesShop::Buy).Handler("ButAddMaxStrength", &PanelLivesShop::ButAddMaxStrength);
  bind.Handler("BuyUnLimitLife", &PanelLivesShop::BuyUnLimitLife);
  bind.Handler("OnButtonJackpotTaped", &PanelLivesShop::OnButtonJackpotTaped);
  bind.Handler("Video", &PanelLivesShop::Video).Handler("Share", &PanelLivesShop::Share);
  bind.Handler("OnButtonBuyRefillTaped", &PanelLivesShop::OnButtonBuyRefillTaped);
  bind.Handler("OnButtonBuyMaxAddTaped", &PanelLivesShop::OnButtonBuyMaxAddTaped);
  bind.Handler("OnButtonBuyUnlimitedTaped", &PanelLivesShop::OnButtonBuyUnlimitedTaped);
  bind.Handler("OnButtonWatchTaped", PlayClick);
}

// The handle goes into refresh because OnDisable cancels through it; without that, a disabled
// panel would go on redrawing.
void PanelLivesShop::OnEnable() {
  refresh = Every(1, 1, [this] { RefreshContent(); });
}

void PanelLivesShop::OnEnter() {
  PanelBase::OnEnter();
  RefreshContent();
}

void PanelLivesShop::OnResume() {
  PanelBase::OnResume();
  RefreshContent();
}

// Unlimited time overrides the count: while it runs, needsLives is false even at zero lives, so
// the watch and refill buttons are unavailable and no heart turns grey.
void PanelLivesShop::RefreshContent() {
  const LivesModel& model = Lives();
  const int unlimited = model.GetUnlimitedLeftTime();
  const bool needsLives = unlimited <= 0 && !LivesAreFull();

  textRefillPrice->SetText(std::to_string(kRefillPrice));
  textMaxAddPrice->SetText(std::to_string(kMaxAddPrice));
  textUnlimitedPrice->SetText(std::to_string(kUnlimitedPrice));
  SetButtonAvailable(*buttonWatch, needsLives);
  SetButtonAvailable(*buttonRefill, needsLives);
  // This depends on the limit alone, so the maximum can be raised while lives are full or
  // unlimited.
  SetButtonAvailable(*buttonMax, model.MaxLives() < LivesModel::maxLivesLimited);
  textJackpotButton->SetText(MainText(needsLives && CanUseSpareLife() ? kUseText : kGetText));
  textJackpotLeft->SetText(fmt::format("{} {}", model.BonusLives(), MainText(kLeftText)));

  if (unlimited > 0) {
    // On a line of its own, so that a wrap never splits the time.
    textTimeLeft->SetText(MainText(kUnlimitedEndsText) + "\n" + Utility::GetFullTimeSting(unlimited));
  } else if (needsLives) {
    textTimeLeft->SetText(MainText(kNextLifeText) + " " +
                          Utility::GetTimeShortSting(model.SecondsToNextLife()));
  } else {
    textTimeLeft->SetText(MainText(kFullText));
  }

  // With a maximum of 5 and 3 lives left, hearts 0 to 4 are active and hearts 3 and 4 are grey.
  // Hearts from the maximum upwards are hidden, and the maximum has no effect beyond the number of
  // hearts bound.
  for (int i = 0; i < std::ssize(hearts); ++i) {
    hearts[i]->SetActive(i < model.MaxLives());
    hearts[i]->SetSprite(unlimited > 0 ? "lives_unlimited" : "heart");
    hearts[i]->SetGrey(needsLives && i >= model.CurrentLives());
  }
}

void PanelLivesShop::Buy() {
  PlayClick();
  // The order matters: the full check comes first and short-circuits, so a tap with full lives
  // neither costs coins nor leads to the shop.
  if (LivesAreFull() || !SpendCoinsOrOpenShop(kRefillPrice)) return;
  SystemPorting::SendStatisticsToAndroid("RefillLife");
  // The bonus carries a full set of lives as its amount; nothing is added to the model in this
  // method itself.
  PanelBonusGet::Open(BonusOf(kLivesSlot, Lives().MaxLives()));
}

void PanelLivesShop::ButAddMaxStrength() {
  // As in Buy, the limit is tested before the charge, so no coins go when the maximum cannot rise.
  if (Lives().MaxLives() >= LivesModel::maxLivesLimited || !SpendCoinsOrOpenShop(kMaxAddPrice)) return;
  Lives().AddMaxLives();
  RefreshContent();
  ShowSuccess(UISuccessfullType::Lives, MainText(main_text::kPrizeCongratulations), MainText(kMaxRaisedText));
}

void PanelLivesShop::BuyUnLimitLife() {
  if (!SpendCoinsOrOpenShop(kUnlimitedPrice)) return;
  SystemPorting::SendStatisticsToAndroid("BuyUnlimitedLife");
  // The mark stands in the lives slot in place of a count. The duration is not part of the bonus,
  // so the next call adds it to the model separately.
  PanelBonusGet::Open(BonusOf(kLivesSlot, kUnlimitedLivesMark));
  Lives().AddUnlimitedLivesTime(kUnlimitedSeconds);
}

// The same test decides again at the tap, as the label may be up to a refresh old. Using a life
// lowers the spare stock by one and raises the lives by one, so the two calls belong together.
void PanelLivesShop::OnButtonJackpotTaped() {
  if (!CanUseSpareLife()) return EnterPanel(PanelType::FreeCoinsAndBoosters);
  Lives().SetBonusLives(Lives().BonusLives() - 1);
  Lives().AddLives(1);
  RefreshContent();
  ShowSuccess(UISuccessfullType::Lives, MainText(main_text::kPrizeCongratulations), MainText(kLifeAddedText));
}

void PanelLivesShop::Video() {
  PlayClick();
  RequestVideoOrApologise(kVideoLife, "lives");
}

void PanelLivesShop::Share() {
  PlayClick();
  SystemPorting::OpenShare();
}

void PanelLivesShop::OnButtonBuyRefillTaped() {
  PlayClick();
  // Adds as many lives as the maximum, whatever the current count, and takes no coins.
  Lives().AddLives(Lives().MaxLives());
  RefreshContent();
}

void PanelLivesShop::OnButtonBuyMaxAddTaped() {
  PlayClick();
  Lives().AddMaxLives();
  RefreshContent();
}

void PanelLivesShop::OnButtonBuyUnlimitedTaped() {
  PlayClick();
  Lives().AddUnlimitedLivesTime(kUnlimitedSeconds);
  RefreshContent();
}

}  // namespace torvane
