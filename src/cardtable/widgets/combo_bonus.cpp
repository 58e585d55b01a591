/*
 * Counts the picks of a run, lights a slot for each and pays a reward when the bar is full.
 * SetRewardContent chooses the reward and lays out the bar. AddCombo counts a pick and starts
 * CountPick, which flies a light to the bar and, for the last pick, calls Grant and then sets up
 * the next bar. ClearCombo can empty the bar while lights are in flight; the overlapping routines
 * keep in step through currentCombo, isGranting and the clears counter.
 */
#include "cardtable/widgets/combo_bonus.h"

#include "cardscreen/effects/my_tool.h"
#include "cardtable/game_manager.h"
#include "cardtable/widgets/game_temp_seeds.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/app.h"
#include "engine/scene/binder.h"
#include "engine/ui/label.h"
#include "farm/idle_farm_model.h"
#include "farm/lands/farm_land_items.h"
#include "frame/shortcuts.h"
#include "frame/state/data_manager.h"
#include "frame/state/saved_int.h"
#include "levels/level_data_manager.h"
#include "localization/amount_text.h"
#include "platform/system_porting.h"

namespace torvane {
namespace {

struct Reward {
  ComboBonusType type;
  int picks;
  int amount;
};

using enum ComboBonusType;
// Taken in this order by the saved index, unless seeds replace one. Past the eighth, RandomReward
// decides.
constexpr Reward kFirstRewards[] = {{Coins, 5, 20}, {Coins, 5, 13}, {Joker, 6, 1},  {Coins, 4, 15},
                                    {Cards, 5, 3},  {Cards, 5, 2},  {Coins, 4, 20}, {Cards, 5, 3}};

constexpr int kFirstLevelWithBar = 3;
constexpr int kSlots = 6;
// Rewards must need 4 to 6 picks: the background widths cover just these, and there are six slots.
constexpr int kFewestPicks = 4;
/// By the picks needed, from the fewest.
constexpr float kBackgroundWidths[] = {170, 200, 231};
constexpr float kSeedUnitsPerReward = 30;
constexpr float kIconFlightTime = 1.7f;

const SavedInt kBonusIndex("bonus_index");

// One roll against rising limits: 6 gives a joker, 7 to 44 give cards, and 45 or more gives coins.
Reward RandomReward() {
  const int roll = RandomRange(0, 100);
  if (roll < 7) return {Joker, 6, 1};
  if (roll < 45) return {Cards, 5, RandomRange(1, 4)};
  return {Coins, 5, RandomRange(5, 12)};
}

}  // namespace

TORVANE_COMPONENT(ComboBonus);

void ComboBonus::Bind(Binder& bind) {
  bind.Field("objContent", objContent).Field("imageBackground", imageBackground);
  bind.Field("itemAnimators", itemAnimators).Field("bonusAnimator", bonusAnimator).Field("flights", flights);
  bind.Field("objBonusContent", objBonusContent).Field("textCardCount", textCardCount);
  bind.Field("textCoinsCount", textCoinsCount).Field("textSeedsCount", textSeedsCount);
  bind.Field("transformCoinsEnd", transformCoinsEnd).Field("transformSeedsEnd", transformSeedsEnd);
  bind.Field("addEffect", addEffect);
}

void ComboBonus::OnEnable() {
  objContent->SetActive(IsUnlocked());
  if (IsUnlocked()) SetRewardContent();
}

bool ComboBonus::IsUnlocked() {
  return LevelDataManager::Instance().OpenLevelsCount() >= kFirstLevelWithBar;
}

int ComboBonus::BonusIndex() {
  return kBonusIndex.Get();
}

void ComboBonus::SetRewardContent() {
  currentCombo = 0;
  isGranting = owesCards = false;

  const auto index = static_cast<size_t>(BonusIndex());
  Reward reward = index < std::size(kFirstRewards) ? kFirstRewards[index] : RandomReward();
  // Both labels get the amount whatever the reward is, since ShowOnly below picks the content by
  // type.
  textCardCount->SetText("+" + std::to_string(reward.amount));
  textCoinsCount->SetText("+" + AmountText(reward.amount));
  // Seeds can replace even one of the first rewards. The index moves on after their grant too, so
  // the replaced reward is passed over.
  if (LevelDataManager::Instance().OpenLevelsCount() >= IdleFarmModel::OpenLevel &&
      RandomRange(0, 100) < 50) {
    reward = {Seeds, kFewestPicks + RandomRange(0, 2), 1};
    textSeedsCount->SetText((SeedRewardUnit() * kSeedUnitsPerReward).GetStringForShow());
  }
  rewardType = reward.type;
  rewardNeedCount = reward.picks;
  bonusCount = reward.amount;

  // The narrowest bar is for 4 picks, so 5 picks take entry 5 - 4 = 1, a width of 200.
  imageBackground->SetSize({kBackgroundWidths[rewardNeedCount - kFewestPicks], imageBackground->Size().y});
  ShowOnly(objBonusContent, Index(rewardType));
  for (int slot = 0; slot < kSlots; ++slot) {
    Animator& item = *itemAnimators.at(slot);
    // Uses the last slots of the row: 5 picks leave slot 0 off and take slots 1 to 5.
    item.SetActive(slot >= kSlots - rewardNeedCount);
    if (item.ActiveSelf()) item.SetTrigger("init");
  }
  bonusAnimator->SetTrigger("show");
}

void ComboBonus::AddCombo(bool isRed, Vec3 startPos) {
  if (!IsUnlocked() || isGranting) return;
  // Set at the pick and not when its light lands, so that further picks are ignored until
  // SetRewardContent starts the next bar.
  isGranting = ++currentCombo == rewardNeedCount;
  // Stays true through the flight and the pause after it, about 1.17 seconds, until Grant hands
  // the cards or the joker to the table.
  owesCards = isGranting && (rewardType == Cards || rewardType == Joker);
  StartRoutine(CountPick(currentCombo, isRed, startPos));
}

// Gets the count by value, because currentCombo can move on or return to 0 during the flight.
Routine ComboBonus::CountPick(int count, bool isRed, Vec3 startPos) {
  constexpr float kFlightTime = 0.5f;
  const Vec3 hook{3, 3, 0};
  const bool fillsBar = count == rewardNeedCount;
  const int clearsBefore = clears;

  Node& light = InstantiateInactive(addEffect, *flights);
  // Placed while still inactive, so that the effect does not start out from the wrong spot.
  light.SetWorldPosition({startPos.x, startPos.y, 0});
  light.SetActive(true);
  std::vector<Vec3> path = MyTool::GetCurve(light.LocalPosition(), hook, 0.3f, 10, true);
  const std::vector<Vec3> rest = MyTool::GetCurve(hook, Vec3(0), 0.3f, 10, true);
  // Leaves out the first point of the second curve, which starts at the hook where the first one
  // ends.
  path.insert(path.end(), rest.begin() + 1, rest.end());
  tween::PathLocal(light, std::move(path), kFlightTime).ThenDestroy(light);
  co_await Seconds(kFlightTime);

  bonusAnimator->SetTrigger("shake");
  // A draw during the flight has emptied the bar, and this slot belongs to the broken run.
  if (clears == clearsBefore) {
    // With 5 picks needed, the first lights slot 1 - 1 + 6 - 5 = 1 and the fifth lights slot 5.
    itemAnimators.at(count - 1 + kSlots - rewardNeedCount)->SetTrigger(isRed ? "red_show" : "black_show");
  }
  // A full bar pays out even if a draw came during the flight, since fillsBar was settled before
  // it.
  if (!fillsBar) co_return;
  PlayEffect("strike_complete");
  co_await Seconds(2.0f / 3);

  Grant();
  co_await Seconds(7.0f / 3);

  // Must come before SetRewardContent, which reads the index to choose the next reward.
  kBonusIndex.Add(1);
  SetRewardContent();
}

void ComboBonus::Grant() {
  GameManager& table = GameManager::Instance();
  const Vec3 from = bonusAnimator->GetNode().WorldPosition();
  owesCards = false;
  switch (rewardType) {
    case Coins: StartRoutine(FlyCoins(bonusCount)); break;
    case Cards:
      PlayEffect("card_clear");
      // Runs as a routine of the table and not of this widget, unlike the coin and seed flights.
      table.StartRoutine(table.DoBonusCards(bonusCount, bonusCount, from));
      SystemPorting::OnReward("combo_cards", bonusCount);
      break;
    case Joker:
      PlayEffect("card_clear");
      table.StartRoutine(table.DoBonusJoker(1, from));
      SystemPorting::OnReward("combo_joker", 1);
      break;
    case Seeds:
      StartRoutine(FlySeeds());
      SystemPorting::OnReward("combo_seeds", 1);
      break;
  }
}

Routine ComboBonus::FlyCoins(int amount) {
  // The balance changes only after the flight: 0.2 seconds of staggered starts for five icons,
  // then 1.7 for the last one.
  co_await FlyIcons("RotateCoin", 5, transformCoinsEnd);
  DataManager::ChangeGoldCount(amount);
  SystemPorting::OnReward("combo_coins", amount);
}

Routine ComboBonus::FlySeeds() {
  co_await FlyIcons("Seed", 3, transformSeedsEnd);
  auto& farm = IdleFarmModel::Instance();
  farm.ChangeCash(farm.GetCurrentCashType(), SeedRewardUnit() * kSeedUnitsPerReward);
}

Routine ComboBonus::FlyIcons(std::string layout, int count, Ref<Node> end) {
  PlayEffect("coin_appear");
  for (int i = 0; i < count; ++i) {
    if (i > 0) co_await Seconds(0.05f);
    Node& icon = Instantiate(layout, *flights);
    icon.SetLocalScale(0);
    icon.SetLocalPosition(Vec3(0));
    tween::Scale(icon, 0.8f, 0.15f).Delay(0.15f);
    tween::Scale(icon, 0.7f, 1.1833333f).Delay(0.3f);
    tween::Move(icon, end->WorldPosition(), 1.5166667f).Delay(0.15f).Eased(Ease::InBack).Then(end, [end] {
      PlayEffect("coin_bonus");
      Instantiate("particle_add_gold_effect", *end).Destroy(2.5f);
    });
    // Outlasts the move, which ends after 0.15 + 1.52 = 1.67 seconds, so the landing effect comes
    // first.
    icon.Destroy(kIconFlightTime);
  }
  co_await Seconds(kIconFlightTime);
}

void ComboBonus::ClearCombo() {
  if (!IsUnlocked()) return;
  currentCombo = 0;
  // Tells lights in flight that their run is broken. isGranting is left alone, so a bar already
  // filled goes on to its reward.
  ++clears;
  StartRoutine(HideSlots());
}

Routine ComboBonus::HideSlots() {
  for (const auto& item : itemAnimators) {
    // Slots still in their init state were not lit, so they have nothing to hide.
    if (item->ActiveSelf() && !item->IsInState("init")) item->SetTrigger("hide");
  }
  co_await Seconds(0.5f);
  bonusAnimator->SetTrigger("init");
  co_await Seconds(1.0f / 6);
  // A quick player has begun the next run by now, and its slots stay lit.
  for (const auto& item : itemAnimators) {
    if (item->ActiveSelf() && item->IsInState("hide")) item->SetTrigger("init");
  }
}

}  // namespace torvane
