/*
 * Counts taken cards towards a bonus hand card and keeps the fill between levels. Init turns the
 * saved fraction into a count for this level's table, ChangeValue moves the count, the bar and the
 * saved fraction together, and Bonus empties the meter and starts the routine that adds the card.
 * Init has to run first, since it sets the size of the meter and whether it is active at all.
 */
#include "cardscreen/hud/ui_card_bonus.h"

#include <optional>

#include "cardtable/game_manager.h"
#include "economy/offers/gift_data.h"
#include "engine/animation/animator.h"
#include "engine/animation/skeleton.h"
#include "engine/animation/tween.h"
#include "engine/app.h"
#include "engine/scene/binder.h"
#include "engine/storage/settings_store.h"
#include "engine/ui/image.h"
#include "frame/shortcuts.h"
#include "frame/state/data_manager.h"
#include "frame/state/saved_int.h"
#include "levels/level_data_manager.h"
#include "platform/system_porting.h"

namespace torvane {
namespace {

constexpr int kFirstLevelWithMeter = 50;
/// A full meter calls for attention only while the hand is running out.
constexpr int kFewHandCards = 4;
/// An unused meter goes on filling; this keeps the count within an int.
constexpr float kMostFills = 1e6f;
// Holds a fraction of the meter, not a count, because the number of cards that fills it differs
// from level to level.
constexpr std::string_view kFillKey = "CardBonusFillAmount";
const SavedInt kCardBonusCount("CardBonusCount");

}  // namespace

TORVANE_COMPONENT(UI_CardBonus);

void UI_CardBonus::Bind(Binder& bind) {
  bind.Field("animator", animator)
      .Field("slider", slider)
      .Field("ani", ani)
      .Handler("Bonus", &UI_CardBonus::Bonus);
}

void UI_CardBonus::Init() {
  SetActive(LevelDataManager::Instance().CurrentLevel() >= kFirstLevelWithMeter);
  const int percent = DataManager::FixedData().collectCardBonus.canBonusCount;
  // With 40 table cards and a `canBonusCount` of 50 the meter takes 20 cards, and a saved 0.25
  // starts it at 5. The lower limit of 1 keeps ChangeValue from dividing by zero on a tiny table.
  maxValue = std::max(1, GameManager::Instance().tableCardCount * percent / 100);
  currentValue = static_cast<int>(std::clamp(Settings().GetFloat(kFillKey), 0.0f, kMostFills) *
                                  static_cast<float>(maxValue));
  isFull = false;
  // Adds nothing, but draws the bar and may ring at once for a meter that was saved full.
  ChangeValue(0, Vec3(0));
}

void UI_CardBonus::ResetData() {
  currentValue = 0;
  tween::Kill(slider);
  slider->SetFillAmount(0);
}

void UI_CardBonus::ChangeValue(int value, Vec3 /*pos*/) {
  // Below the meter's first level nothing is counted, and the saved fill stays as it was.
  if (!ActiveSelf()) return;
  currentValue += value;
  const float fraction = static_cast<float>(currentValue) / static_cast<float>(maxValue);
  tween::Kill(slider);
  tween::Fill(slider, fraction, 0.25f);
  {
    // Each card's share of the meter may wait for the next commit; emptying it, a use, is committed at once.
    std::optional<SettingsStore::ClockWrites> bookkeeping;
    if (value > 0) bookkeeping.emplace(Settings());
    Settings().SetFloat(kFillKey, fraction);
  }

  const int hand = GameManager::Instance().GetHandCardCount();
  ShowFull(currentValue >= maxValue && hand >= 1 && hand <= kFewHandCards);
}

void UI_CardBonus::ShowFull(bool full) {
  // Rings once per filling. A hand that grows past the limit and shrinks again stops and restarts
  // the animation silently, as only Init and Bonus clear `isFull`.
  if (full && !std::exchange(isFull, true)) PlaySound(SoundName::CardBonusFull);
  animator->SetEnabled(full);
  if (!full) animator->GetNode().SetLocalScale(1);
  const std::string_view clip = full ? "animation2" : "animation";
  if (ani->Current() != clip) ani->Play(clip, true);
}

void UI_CardBonus::Bonus() {
  GameManager& table = GameManager::Instance();
  if (currentValue < maxValue || !table.IsPlaying()) return;
  isFull = false;
  // Takes away the surplus too: 25 of 20 goes to 0, not to 5. This comes before the card is added,
  // so a second tap finds the meter empty.
  ChangeValue(-currentValue, Vec3(0));
  PlayClick();
  kCardBonusCount.Add(1);
  table.StartRoutine(table.AddBonusCard(ani->GetNode().WorldPosition()));
  // The count already includes this use, so the message goes out from the second use on.
  if (kCardBonusCount.Get() > 1) SystemPorting::SendMesseageToAndroid(kMessageCardBonus);
}

}  // namespace torvane
