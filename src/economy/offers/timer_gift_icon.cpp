/*
 * Keeps the end time of each timed offer, decides when an offer's triggers are met, and shows the
 * soonest end on an icon. The static functions work on saved values alone, so other code can use
 * them without an icon. ShowGiftPanel only reports that an offer is due and marks the trigger as
 * used; starting the time is a separate call to SetTimerPackTime.
 */
#include "economy/offers/timer_gift_icon.h"

#include "economy/lives/lives_model.h"
#include "engine/animation/tween.h"
#include "engine/scene/binder.h"
#include "engine/ui/label.h"
#include "frame/shortcuts.h"
#include "frame/state/data_manager.h"
#include "frame/state/saved_int.h"
#include "frame/utility.h"
#include "levels/level_data_manager.h"

namespace torvane {
namespace {

const SavedInt kGiftState("GiftIndex");

constexpr float kTextHeight = 40;
constexpr float kRollTime = 0.5f;
constexpr float kTurnTime = 2;

// The key contains the enum name, so renaming a GiftType member loses track of an offer that is
// running.
std::string EndTimeKey(GiftType giftType) {
  return std::string("time_limited_gift_end_time").append(EnumName(giftType));
}

bool Holds(TriggerType trigger, int value) {
  const LevelDataManager& levels = LevelDataManager::Instance();
  switch (trigger) {
    case TriggerType::LuncherCount: return LevelDataManager::GameStartTimes() >= value;
    // A value of 1203 splits into level 12 and count 3. Both count triggers use this form, which
    // leaves room for counts up to 99.
    case TriggerType::PassCount: return DataManager::GetPassCount(value / 100) >= value % 100;
    case TriggerType::FailCount: return levels.GetFailedTimeFromLevel(value / 100) >= value % 100;
    case TriggerType::GoldLessThan: return DataManager::GetGoldCount() < value;
    case TriggerType::LifeLessThan: return LivesModel::Instance().CurrentLives() < value;
    case TriggerType::UnlockLevel: return levels.OpenLevelsCount() >= value;
    case TriggerType::ToolFireworkCount: return DataManager::GetToolCount(BoosterType::Fireworks) <= value;
    case TriggerType::HaveBoughtGold: return DataManager::GetBuyGoldCount() >= value;
    case TriggerType::ExitGoldShop: return DataManager::GetExitGoldCount() >= value;
  }
  return true;
}

// The old text rises out of view and is then put below, ready to rise into place next time. The
// roll must stay shorter than kTurnTime, or the next one would start before that reset.
void Roll(Node& leaving, Node& coming) {
  tween::MoveLocalY(leaving, kTextHeight, kRollTime).Then(leaving, [&leaving] {
    leaving.SetLocalPosition({leaving.LocalPosition().x, -kTextHeight, 0});
  });
  tween::MoveLocalY(coming, 0, kRollTime);
}

}  // namespace

TORVANE_COMPONENT(TimerGiftIcon);

int TimerGiftIcon::GetTimerPackTime(GiftType giftType) {
  return Utility::GetLeftTime(EndTimeKey(giftType));
}

void TimerGiftIcon::SetTimerPackTime(GiftType giftType, int minute) {
  Utility::SaveTime(EndTimeKey(giftType), Utility::Now().AddMinutes(minute));
}

// Each alternative fires once, as its saved state is set to 1 when it is met. The search stops at
// the first match, so others that hold now are kept for later calls. A pack with no alternatives
// is always due.
bool TimerGiftIcon::ShowGiftPanel(GiftType giftType) {
  const GiftData::GiftPackData& pack = DataManager::FixedData().Pack(giftType);
  for (int group = 0; group < std::ssize(pack.triggerTypes); ++group) {
    bool holds = GetGiftState(giftType, group) == 0;
    for (size_t i = 0; holds && i < pack.triggerTypes[group].size(); ++i) {
      holds = Holds(pack.triggerTypes[group][i], pack.triggerValues[group][i]);
    }
    if (!holds) continue;
    SetGiftState(giftType, group, 1);
    return true;
  }
  return pack.triggerTypes.empty();
}

// The index is the position after ReadTriggers has reversed the list. Writing a new alternative in
// front of the old ones keeps their saved states matched; adding it at the end shifts them.
int TimerGiftIcon::GetGiftState(GiftType giftType, int index) {
  return kGiftState[EnumName(giftType)][index].Get();
}

void TimerGiftIcon::SetGiftState(GiftType giftType, int index, int value) {
  kGiftState[EnumName(giftType)][index].Set(value);
}

void TimerGiftIcon::Bind(Binder& bind) {
  bind.Field("slot", slot).Field("timeText", timeText).Field("offerText", offerText);
  bind.Handler("Enter", &TimerGiftIcon::Enter);
}

void TimerGiftIcon::OnWake() {
  ShowIcon();
  Every(1, 1, [this] { ShowIcon(); });
  After(1, [this] { ShowOfferText(); });
}

void TimerGiftIcon::ShowIcon() {
  int soonest = 0;
  // Relies on the types being numbered without gaps from StarterPack to JokerPack; a type added
  // outside that range is not counted.
  for (int type = Index(GiftType::StarterPack); type <= Index(GiftType::JokerPack); ++type) {
    const int left = GetTimerPackTime(static_cast<GiftType>(type));
    // Zero stands for nothing found yet: times of 0, 300 and 120 leave 120.
    if (left > 0 && (soonest == 0 || left < soonest)) soonest = left;
  }
  slot->SetActive(soonest > 0);
  timeText->SetText(Utility::GetWatchString(soonest));
}

void TimerGiftIcon::Enter() {
  PlayClick();
}

void TimerGiftIcon::ShowOfferText() {
  Roll(timeText->GetNode(), offerText->GetNode());
  After(kTurnTime, [this] { ShowTimeText(); });
}

// This and ShowOfferText schedule each other, so one start in OnWake keeps the texts alternating
// every two seconds; a second start would run a competing chain.
void TimerGiftIcon::ShowTimeText() {
  Roll(offerText->GetNode(), timeText->GetNode());
  After(kTurnTime, [this] { ShowOfferText(); });
}

}  // namespace torvane
