/*
 * Runs a sale countdown that is kept in saved settings, so it continues where it stopped. OnEnable
 * arms a new sale if one is due, shows or hides the badge and starts Timer, which takes off a
 * second per call and ends the sale at zero.
 */
#include "economy/offers/sale_off.h"

#include "engine/app.h"
#include "engine/scene/binder.h"
#include "engine/storage/settings_store.h"
#include "engine/time/date_time.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "frame/state/saved_keys.h"
#include "frame/utility.h"
#include "levels/level_data_manager.h"

namespace torvane {
namespace {

const SavedInt kSaleOver("SaleOff");
const SavedInt kHour("SaleTimerHour");
const SavedInt kMinute("SaleTimerMinute");
const SavedInt kSecond("SaleTimerSecond");
/// By the level of the arming.
const SavedInt kArmed("ResetSaleOffInLevel");

constexpr int kArmingLevels[] = {30, 50};
constexpr int kSaleSeconds = 2 * kSecondsPerHour;

int SecondsLeft() {
  // The sum is made in 64 bits because large stored values could overflow an int, and is then held
  // between 0 and 7200. 1, 30 and 5 give 5405.
  const auto total = std::int64_t{kHour.Get()} * kSecondsPerHour +
                     std::int64_t{kMinute.Get()} * kSecondsPerMinute + kSecond.Get();
  return static_cast<int>(std::clamp<std::int64_t>(total, 0, kSaleSeconds));
}

void SetSecondsLeft(int seconds) {
  kHour.Set(seconds / kSecondsPerHour);
  kMinute.Set(seconds % kSecondsPerHour / kSecondsPerMinute);
  kSecond.Set(seconds % kSecondsPerMinute);
}

// Arms one level per call. A player already past level 50 gets the sale for 30 first, and the one
// for 50 at a later enabling, once no time is left. A purchase stops further arming but not a
// running countdown.
void ArmIfDue() {
  if (SecondsLeft() > 0 || saved::kHaveBoughtGold.Get() != 0) return;
  for (const int level : kArmingLevels) {
    if (LevelDataManager::Instance().OpenLevelsCount() < level || kArmed[level].Get() != 0) continue;
    kArmed[level].SetFlag();
    SetSecondsLeft(kSaleSeconds);
    kSaleOver.SetFlag(false);
    return;
  }
}

// Takes the time by value because it strips the colons: "01:59:59" becomes "015959", one digit per
// image. More images than digits make at() throw.
void ShowDigits(const std::vector<Ref<Image>>& images, const std::string& style, std::string time) {
  std::erase(time, ':');
  for (size_t i = 0; i < images.size(); ++i) images[i]->SetSprite(style + time.at(i));
}

}  // namespace

TORVANE_COMPONENT(SaleOff);

void SaleOff::RestartCountdown() {
  SetSecondsLeft(kSaleSeconds);
}

void SaleOff::Bind(Binder& bind) {
  bind.Optional("timer", timer).Optional("timerImage1", timerImage1).Optional("timerImage2", timerImage2);
  bind.Field("timer1Sprite", timer1Sprite).Field("timer2Sprite", timer2Sprite).Field("effect", effect);
}

void SaleOff::OnEnable() {
  ArmIfDue();
  Show(kSaleOver.Get() == 0 && SecondsLeft() > 0);
  if (kSaleOver.Get() == 0) Every(0, 1, [this] { Timer(); });
}

void SaleOff::Show(bool show) {
  for (const auto& part : effect) part->SetActive(show);
}

void SaleOff::Timer() {
  // Tested before the subtraction, so zero stays on show for one tick before the badge goes. A
  // badge that was never armed ends here too, and arming clears the flag again.
  if (SecondsLeft() <= 0 || kSaleOver.IsSet()) {
    Show(false);
    kSaleOver.SetFlag();
    CancelAllCalls();
    return;
  }
  {
    const SettingsStore::ClockWrites tick(Settings());
    SetSecondsLeft(SecondsLeft() - 1);
  }
  const std::string time = Utility::GetWatchString(SecondsLeft());
  for (const auto& label : timer) label->SetText(time);
  ShowDigits(timerImage1, timer1Sprite, time);
  ShowDigits(timerImage2, timer2Sprite, time);
}

}  // namespace torvane
