/*
 * Runs the jackpot panel from the drop button to the payout. The model's state steers it: Loading
 * accepts taps, Playing covers the fall, and End, set by the slot that is hit, starts UseBonus,
 * which pays and returns to Loading. The button handlers check that state first, so a drop cannot
 * be started, or the panel closed by its button, while another is under way. The like meter runs
 * beside this with its own cooldown and decides when a new previous winner is drawn.
 */
#include "daily_rewards/jackpot/ui_jackpot.h"

#include <fmt/core.h>

#include "daily_rewards/feedback.h"
#include "daily_rewards/jackpot/pinball_field.h"
#include "economy/lives/lives_model.h"
#include "economy/tools/booster_model.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/app.h"
#include "engine/scene/binder.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "frame/shortcuts.h"
#include "frame/state/data_manager.h"
#include "localization/amount_text.h"
#include "localization/main_text_ids.h"
#include "platform/promotion/bottom_ads.h"
#include "platform/system_porting.h"

namespace torvane {
namespace {

constexpr int kFreeDropText = 65;
constexpr int kBoosterText = 66;
constexpr int kActiveBoostersText = 67;

// The pot's place in Bonuses, counted from 0, and also the number about which LabelOfSlot mirrors
// the row.
constexpr int kJackpotSlot = 5;
constexpr float kWindUpTime = 0.5f;
constexpr float kPrizeDelay = 2;
constexpr float kCoinRollTime = 1;
constexpr int kLeastLikeHours = 2;
constexpr int kMostLikeHours = 5;
constexpr float kMeterTime = 1;
constexpr float kMeterMargin = 0.015f;

JackpotModle& Model() {
  return JackpotModle::Instance();
}

bool IsIdle() {
  return Model().GetJackpotType() == JackpotType::Loading;
}

/// The row rises from Common to Jackpot, and falls again from Rare.
BonusType LabelOfSlot(int slot) {
  // Slots 0 to 5 give types 1 to 6, Common to Jackpot. Slot 6 gives 5 - 1 = 4, Rare, and so on
  // down to slot 9, which gives 5 - 4 = 1, Common. A slot 10 would break the pattern, as 10 % 5 is
  // 0.
  return static_cast<BonusType>(slot <= kJackpotSlot ? slot + 1 : kJackpotSlot - slot % kJackpotSlot);
}

void Announce(UISuccessfullType picture, int leadText, int count, int itemText) {
  const std::string amount = itemText == main_text::kCoins ? AmountText(count) : std::to_string(count);
  ShowSuccess(picture, MainText(main_text::kPrizeCongratulations),
              fmt::format("{} {} {}", MainText(leadText), amount, MainText(itemText)));
}

void Pay(BonusType slot) {
  // Null has no entry in bonusCount; its index less one would be out of range.
  if (slot == BonusType::Null) return;
  // Counts are stored from Common on, so type 3, Unusual, reads the third entry, 28.
  const int count = JackpotModle::bonusCount.at(Index(slot) - 1);
  const auto report = [count](std::string_view item, UISuccessfullType picture, int itemText) {
    SystemPorting::OnReward(fmt::format("jackpot_{}", item), count);
    Announce(picture, main_text::kYouHaveGot, count, itemText);
  };
  const auto payTool = [&](BoosterType tool, std::string_view name) {
    BoosterModel::Instance().ChangeCount(tool, count, true);
    report(fmt::format("booster_{}", name), SuccessPictureOf(tool), kBoosterText);
  };
  switch (slot) {
    case BonusType::Common:
      // Raises OnChangeFreeTimes, which redraws the drop button through BtnCropState.
      Model().ChangeFreeCount(count);
      return report("ball", UISuccessfullType::JackpotBall, kFreeDropText);
    case BonusType::Uncommon:
    case BonusType::Uncommon2:
      LivesModel::Instance().SetBonusLives(LivesModel::Instance().BonusLives() + count);
      return report("lives", UISuccessfullType::Lives, main_text::kLife);
    case BonusType::Rare: {
      // Picks one tool from AllFaceUp to RemoveBarrier, both included. It relies on the enum
      // listing just the tools that may be won between these two.
      const auto tool = static_cast<BoosterType>(
          RandomRange(Index(BoosterType::AllFaceUp), Index(BoosterType::RemoveBarrier) + 1));
      return payTool(tool, EnumName(tool));
    }
    case BonusType::Legendary: return payTool(BoosterType::Joker, "joker");
    // Unusual and Jackpot end up here and pay coins, 28 and 10000. A new type would too, unless it
    // gets its own case.
    default:
      DataManager::ChangeGoldCount(count);
      return report("coins", UISuccessfullType::Coins, main_text::kCoins);
  }
}

}  // namespace

TORVANE_COMPONENT(UIJackpot);

void UIJackpot::Bind(Binder& bind) {
  UIBasePanel::Bind(bind);
  bind.Field("uIPinball", uIPinball).Field("Bonuses", Bonuses).Field("uIIconballs", uIIconballs);
  bind.Field("collisionEffect", collisionEffect).Field("collisionEffect1", collisionEffect1);
  bind.Field("box", box).Field("triangle", triangle);
  bind.Field("dropButton", dropButton).Field("exitButtonImg", exitButtonImg).Field("cropBtn", cropBtn);
  bind.Field("crop", crop).Field("free", free).Field("freeCount", freeCount).Field("dropCount", dropCount);
  bind.Field("goldCount", goldCount)
      .Field("potCount", potCount)
      .Field("goodBtn", goodBtn)
      .Field("slider", slider);
  bind.Field("userIcons", userIcons).Field("winnerIcon", winnerIcon).Field("winnerName", winnerName);
  bind.Field("time", time);
  bind.Handler("OnButtonDropTaped", &UIJackpot::OnButtonDropTaped)
      .Handler("ButtonGood", &UIJackpot::ButtonGood);
  bind.Handler("OnExitButton", &UIJackpot::OnExitButton);
  bind.Handler("ButtonEnterGemsShop", &UIJackpot::ButtonEnterGemsShop);
}

void UIJackpot::OnWake() {
  DataManager::OnGoldChange->Listen(this, &UIJackpot::ShowGemsText);
  Model().OnChangeFreeTimes.Listen(this, &UIJackpot::BtnCropState);
  tween::Turn(box, {0, 0, -1080}, 5).Eased(Ease::InOutQuad).Yoyo();
  tween::Turn(triangle, {0, 0, 180}, 3).Eased(Ease::InOutQuad).Yoyo();
}

void UIJackpot::OnEnter() {
  UIBasePanel::OnEnter();
  BottomAds::Instance().Show();
  for (int i = 0; i < std::ssize(Bonuses); ++i) Bonuses[i]->Init(LabelOfSlot(i));
  BtnCropState();
  // The model starts out as End, in which every button here is refused. This makes the panel idle,
  // and comes before the listener below is added.
  Model().SetJackpotType(JackpotType::Loading);
  // A roll still running would overwrite the balance set on the next line.
  tween::Kill(goldCount);
  goldCount->SetText(AmountText(DataManager::GetGoldCount()));
  potCount->SetText(AmountText(JackpotModle::bonusCount.at(Index(BonusType::Jackpot) - 1)));
  uIPinball->Init();
  ShowSlider();
  // Empties the signal so that EndJacpot is registered once however often the panel is entered; a
  // second registration would pay each prize twice. It drops the listeners of others as well.
  Model().OnChnageJackpotType.Clear();
  Model().OnChnageJackpotType.Listen(this, &UIJackpot::EndJacpot);
}

void UIJackpot::OnExit() {
  UIBasePanel::OnExit();
  Model().OnChnageJackpotType.Forget(this);
  collisionEffect->SetActive(false);
  collisionEffect1->SetActive(false);
  BottomAds::Instance().Hide();
}

void UIJackpot::OnButtonDropTaped() {
  if (!IsIdle()) return;
  PlayEffect("button_taped");
  // Free plays are used before coins. If the coins do not suffice, the method returns with the
  // state still Loading, so nothing is counted and no ball falls.
  if (Model().GetFreeCount() > 0) {
    Model().ChangeFreeCount(-1);
  } else if (!SpendCoinsOrOpenShop(JackpotModle::dropGold)) {
    return;
  }
  Model().SetJackpotDropCount(1);
  // Stays dim until UseBonus is about to pay.
  Dim(*cropBtn, true);
  PlayJackpot();
  SystemPorting::SendStatisticsToAndroid("jackpot_drop");
}

void UIJackpot::OnExitButton() {
  // OnExit stops listening for the landing, so leaving in the middle of a drop would lose its
  // prize.
  if (IsIdle()) OnCloseButtonTaped();
}

void UIJackpot::ButtonEnterGemsShop() {
  if (!IsIdle()) return;
  PlayEffect("button_taped");
  OpenPanel(UIPanelType::UIStore);
}

void UIJackpot::ButtonGood() {
  auto& model = Model();
  // Likes are taken while the ball falls too, but not while a prize is pending.
  if (model.GetJackpotType() == JackpotType::End) return;
  PlayEffect("button_taped");
  model.ChangeJackpotGoodCount(1);
  // Blocks the next like for 2 to 5 whole hours.
  model.ChangeJacpotGoodTime(RandomRange(kLeastLikeHours, kMostLikeHours + 1));
  // Lets ShowSlider draw a new winner, which it does once the cooldown is over.
  model.ChangeInformation(false);
  // The fifth like empties the meter and earns a free drop.
  if (model.GetJackpotGoodCount() >= JackpotModle::JackpotFulllGoodCount) {
    model.SetJackpotGoodCount(0);
    model.ChangeFreeCount(1);
    Announce(UISuccessfullType::JackpotBall, kActiveBoostersText, 1, kFreeDropText);
  }
  ShowSlider();
}

void UIJackpot::BtnCropState() {
  const int plays = Model().GetFreeCount();
  crop->SetActive(plays <= 0);
  free->SetActive(plays > 0);
  freeCount->SetText(plays);
  dropCount->SetText(AmountText(JackpotModle::dropGold));
}

void UIJackpot::ShowGemsText() {
  const double coins = DataManager::GetGoldCount();
  tween::Kill(goldCount);
  tween::Number(goldCount, coins + JackpotModle::dropGold, coins, kCoinRollTime,
                [this](double shown) { goldCount->SetText(AmountText(static_cast<std::int64_t>(shown))); });
}

void UIJackpot::ShowSlider() {
  auto& model = Model();
  const bool canLike = model.GetJackpotGoodTime() <= 0;
  // One draw for each like: DrawWinner sets the flag, so opening the panel again keeps the same
  // winner and time.
  if (canLike && !model.GetChangeInformation()) {
    model.SetJackpotWinnerTime();
    DrawWinner();
  }
  goodBtn->SetInteractable(canLike);
  for (Image* image : goodBtn->GetNode().GetAllBelow<Image>()) Dim(*image, !canLike);
  // The cast keeps the division from being done in whole numbers, where 3 of 5 would be 0. Here it
  // gives 0.6, and the meter fills to 0.585.
  const float share = static_cast<float>(model.GetJackpotGoodCount()) / JackpotModle::JackpotFulllGoodCount;
  tween::Kill(slider);
  tween::Fill(slider, share - kMeterMargin, kMeterTime);
  ShowWinnerInformation();
}

void UIJackpot::ShowWinnerInformation() {
  const auto& model = Model();
  // Needed when a cooldown is running and no winner was ever saved, as ShowSlider draws only when
  // a like is possible.
  if (model.GetJackpotWinnerIcon() == -1 && !model.GetChangeInformation()) DrawWinner();
  // The saved icon may be -1 or lie beyond the present list, so it is brought into range. The list
  // must hold at least one icon.
  winnerIcon->SetSprite(
      userIcons[std::clamp<int>(model.GetJackpotWinnerIcon(), 0, std::ssize(userIcons) - 1)]);
  winnerName->SetText(model.GetJackpotWinnerName());
  time->SetText(model.GetJackpotWinnerTime());
}

void UIJackpot::DrawWinner() const {
  // RandomRange leaves out its upper bound for integers, so the result is always a valid index of
  // a list that is not empty.
  const auto anyOf = [](const auto& list) { return RandomRange(0, static_cast<int>(list.size())); };
  const int icon = anyOf(userIcons);
  // Set first, because the next call raises a signal and its listeners should find the winner
  // marked as drawn.
  Model().ChangeInformation(true);
  Model().ChangeJackpotPreviousWinner(icon, JackpotModle::winnerName[anyOf(JackpotModle::winnerName)]);
}

void UIJackpot::ShowBusy(bool busy) {
  Dim(*exitButtonImg, busy);
  Dim(*dropButton, busy);
  dropButton->GetNode().Need<Animator>().SetEnabled(!busy);
}

void UIJackpot::PlayJackpot() {
  // Leaves Loading at once, before the wind-up, so a second quick tap is refused and not charged.
  Model().SetJackpotType(JackpotType::Playing);
  StartRoutine(PlayGame());
}

// One attempt at a drop. It is also run again by its own timer, at no further cost to the player,
// since payment is taken in OnButtonDropTaped.
Routine UIJackpot::PlayGame() {
  PlayEffect("JackpotDrop");
  ShowBusy(true);
  ballInit();
  ReplayEffect(*uIPinball->playGameEffect);
  co_await Seconds(kWindUpTime);
  uIPinball->playGameEffect->SetActive(false);
  uIPinball->PinballState(true);
  // If no slot has been hit after kLongestFall, say because the ball is stuck, it goes back to the
  // top and falls again. EndJacpot cancels this on landing.
  dropAgain = After(kLongestFall, [this] {
    uIPinball->PinballState(false);
    StartRoutine(PlayGame());
  });
}

void UIJackpot::ballInit() {
  for (const auto& peg : uIIconballs) peg->OnClick(false);
}

void UIJackpot::EndJacpot() {
  // The signal is raised for every state, including the Playing and Loading set by this panel.
  if (Model().GetJackpotType() != JackpotType::End) return;
  // Must happen before the payout, or the timer could drop the ball again while the prize is being
  // shown.
  dropAgain.Cancel();
  // The buttons look ready from here on, but taps are still refused until UseBonus sets Loading.
  ShowBusy(false);
  StartRoutine(UseBonus(Model().bonusType));
}

Routine UIJackpot::UseBonus(BonusType bonusType) {
  ReplayEffect(*collisionEffect);
  ReplayEffect(*collisionEffect1);
  // Undoes the speed gained by a dodge, so every drop begins with the pot at its normal pace.
  Bonuses.at(kJackpotSlot)->ResetSpeed();
  co_await Seconds(kPrizeDelay);
  PlayEffect("JackpotReward");
  Dim(*cropBtn, false);
  // Puts the ball back and arms the dodge while taps are still refused, so the next drop finds the
  // field ready.
  uIPinball->PinballState(false);
  Model().ChangeJackpotBonusType(bonusType);
  Pay(bonusType);
  // Comes last: until the prize is paid, the state End holds back drops, likes, the shop and the
  // exit button.
  Model().SetJackpotType(JackpotType::Loading);
}

}  // namespace torvane
