/*
 * Quotes an upgrade, sells it and plays its effects. ShowUpgradeQuote writes the steps and the
 * price on two labels, and OnButtonUpgradeTaped reads them back, so the labels hold the offer
 * between the two and must be drawn before a tap. Payment comes first, then the shovels, the level
 * and the bonus coins.
 */
#include "engine/animation/tween.h"
#include "engine/app.h"
#include "engine/core/text.h"
#include "engine/layout/layout.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "farm/controls/tool_models.h"
#include "farm/idle_farm_model.h"
#include "farm/lands/farm_land.h"
#include "farm/lands/farm_land_model.h"
#include "frame/shortcuts.h"
#include "frame/state/data_manager.h"
#include "frame/state/saved_int.h"
#include "localization/lang_if.h"

namespace torvane {
namespace {

constexpr int kMaxLevelText = 5;
constexpr int kLastLevel = FarmLandModel::kLastLevel;

}  // namespace

BigNum FarmLand::GetNextStepUpgradeCash(int steps) const {
  const auto& model = FarmLandModel::Instance();
  // The count starts at 0 for the upgrade from the present level.
  return model.GetUpgradeCash(index, model.GetLevel(index) + steps);
}

BigNum FarmLand::GetStepsCash(int steps) const {
  BigNum sum;
  // At level 4, three steps add the costs stored for levels 4, 5 and 6. These are full prices,
  // without a manager's discount.
  for (int step = 0; step < steps; ++step) sum = sum + GetNextStepUpgradeCash(step);
  return sum;
}

void FarmLand::ShowUpgradeQuote() {
  const auto& model = FarmLandModel::Instance();
  const int level = model.GetLevel(index);
  const BigNum cash = IdleFarmModel::Instance().GetCurrentCash();
  const UpgradeSteps mode = UpgradeTimesModel::Instance().Steps();

  FarmLandModel::Quote quote;
  if (mode == UpgradeSteps::UpgradeMax) quote = model.GetMaxSpendCash(index, level, cash);
  // Reached in the other modes, and in UpgradeMax when not even one step is affordable: the button
  // then still quotes a single step.
  if (quote.steps == 0) {
    // Three levels below the last, Upgrade10 offers 3 steps; at the last level it offers 0 at no
    // cost.
    quote.steps = std::min(kLastLevel - level, mode == UpgradeSteps::Upgrade10 ? 10 : 1);
    quote.cost = GetStepsCash(quote.steps);
  }

  ShowState(objUpgrade);
  objFinger->SetActive(index == 0 && level == 0);
  const int shownLevel = level + 1;
  textLevel->SetText(shownLevel);
  const std::string cost = quote.cost.GetStringForShow();
  // Compares with the shortened text rather than the exact cost, so the colour agrees with the
  // tap, which reads the same label.
  ShowPrice(*textUpgradeSeedNeeded, cost, cash >= BigNum(cost));
  // Nothing is left to buy; a tap still says why.
  imageUpgradeButton->SetGrey(level == kLastLevel);
  ShowPrice(*textUpgradeShovelNeeded, std::to_string(quote.steps),
            ShovelItemModel::Instance().Count() >= quote.steps);

  const auto from = static_cast<float>(model.GetThisBonusStartLevel(shownLevel));
  const auto to = static_cast<float>(model.GetNextBonusLevel(shownLevel));
  // Shows the way between two bonus levels, counted as the player sees them: from 10 to 25, level
  // 16 fills 6 / 15 = 0.4. At the last level the bar is simply full and the bounds are not used.
  ImageLevelFill->SetFillAmount(level == kLastLevel ? 1
                                                    : (static_cast<float>(shownLevel) - from) / (to - from));
  objAddCoins->SetActive(level != kLastLevel);
}

void FarmLand::OnButtonUpgradeTaped() {
  const auto& model = FarmLandModel::Instance();
  auto& farm = IdleFarmModel::Instance();
  // Kept from before the purchase, because LevelUp changes the saved level and the bonus needs the
  // old one.
  const int level = model.GetLevel(index);
  // The player buys what the button says, its rounding included.
  const int steps = ParseNumber<int>(textUpgradeShovelNeeded->Text()).value();
  const BigNum shownCost(textUpgradeSeedNeeded->Text());
  if (!(farm.GetCurrentCash() >= shownCost)) return OpenPanel(UIPanelType::UINoSeeds);
  if (level >= kLastLevel) return ShowTip(LangIF::GetLanguageStringById(kMaxLevelText));
  const bool max = UpgradeTimesModel::Instance().Steps() == UpgradeSteps::UpgradeMax;
  // UpgradeMax spends the figure on the label, which includes the manager's discount; the other
  // modes spend the sum from GetStepsCash. If the payment is refused, shovels and level stay
  // untouched.
  if (!farm.SpendCurrentCash(max ? shownCost : GetStepsCash(steps))) return;

  auto& shovels = ShovelItemModel::Instance();
  shovels.SetCount(SaturatingAdd(shovels.Count(), -steps));
  LevelUp(steps);
  // Bonus levels are counted from 1, hence the added ones: three steps from a saved level of 8
  // cover shown levels 10 to 12.
  if (const int coins = model.GetBonusCoinsCount(level + 1, level + steps + 1)) PayBonusCoins(coins);

  for (const auto& item : transformUpgradeContent) {
    // A quick second tap would otherwise start from a half-shrunk size with the old pulse still
    // running.
    tween::Kill(item);
    item->SetLocalScale(1);
    Sequence(item).Append(tween::Scale(item, 0.95f, 0.05f)).Append(tween::Scale(item, 1, 0.1f));
  }
  PopIcon();
}

void FarmLand::LevelUp(int steps) {
  auto& model = FarmLandModel::Instance();
  // The level is saved first, since RefreshContent redraws from the model.
  model.SetLevel(index, model.GetLevel(index) + steps);
  PlayEffect("level_up_framland");
  RefreshContent();
}

void FarmLand::PayBonusCoins(int coins) {
  PlayEffect("level_up_huge");
  Node& burst = Instantiate("CoinEffect", *objAddCoins);
  // The marker is hidden at the last level, and the burst must outlast it.
  burst.SetParent(GetNode(), Keep::World);
  burst.Destroy(1);
  DataManager::ChangeGoldCount(coins);
}

void FarmLand::PopIcon() {
  constexpr float kSeconds = 2.0f / 3;
  Node& icon = MakeIcon(GetNode()).GetNode();
  icon.SetLocalScale(0);
  icon.SetAnchors({0.7f, 0.3f}, {0.7f, 0.3f});
  const int x = RandomRange(-50, 50);
  icon.SetLocalPosition(Vec3(x, RandomRange(50, 150), 0));
  // The icon is full size after a sixth of a second, starts to shrink after a third and is removed
  // after two thirds.
  tween::Scale(icon, 1, kSeconds / 4).Eased(Ease::Linear);
  tween::Scale(icon, 0, 0.5f).Delay(kSeconds / 2).Eased(Ease::Linear);
  tween::RotateLocal(icon, Vec3(0, 0, RandomRange(-90, 90)), kSeconds).Eased(Ease::Linear);
  tween::JumpLocal(icon, Vec3(RandomRange(-50, 50), -20, 0), 150, kSeconds);
  icon.Destroy(kSeconds);
}

}  // namespace torvane
