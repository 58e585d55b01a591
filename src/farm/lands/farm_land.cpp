/*
 * Draws one farmland as locked, for sale, producing or upgrading, and lets the player open it. The
 * models hold the numbers; their signals lead to RefreshContent, which chooses the state anew each
 * time instead of remembering it. SetIndex gives the land the number that its lookups in
 * FarmLandModel use, so it has to come before the first drawing. Opening takes the payment, marks
 * the land as opened, plays the sprouting and then redraws the land.
 */
#include "farm/lands/farm_land.h"

#include "engine/animation/animator.h"
#include "engine/animation/skeleton.h"
#include "engine/animation/tween.h"
#include "engine/layout/layout.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "farm/controls/farm_guide.h"
#include "farm/controls/tool_models.h"
#include "farm/idle_farm_model.h"
#include "farm/lands/farm_land_model.h"
#include "frame/shortcuts.h"
#include "frame/time_manager.h"
#include "localization/lang_if.h"
#include "platform/system_porting.h"

namespace torvane {
namespace {

constexpr int kNotEnoughSeedsText = 6;
constexpr int kNotEnoughCardsText = 7;
/// The length of the crops' "create" animation.
constexpr float kSproutSeconds = 0.633f;

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kInk{0.38f, 0.21f, 0.09f, 1};

}  // namespace

TORVANE_COMPONENT(FarmLand);

void FarmLand::Bind(Binder& bind) {
  bind.Field("objLocked", objLocked).Field("objUnLocked", objUnLocked).Field("objContent", objContent);
  bind.Field("objUpgrade", objUpgrade).Field("transformUpgradeContent", transformUpgradeContent);
  bind.Field("objFinger", objFinger).Field("textSpeed", textSpeed).Field("textTotalSeed", textTotalSeed);
  bind.Field("imageFill", imageFill).Field("animationSeed", animationSeed).Field("sgArrow", sgArrow);
  bind.Field("textSpeedAdd", textSpeedAdd).Field("textSeedNeeded", textSeedNeeded);
  bind.Field("textPickNeeded", textPickNeeded).Field("textLevel", textLevel);
  bind.Field("textUpgradeSeedNeeded", textUpgradeSeedNeeded);
  // Optional, because SetIndex makes this icon itself where the layout brings none.
  bind.Field("textUpgradeShovelNeeded", textUpgradeShovelNeeded).Optional("imageContent", imageContent);
  bind.Field("ImageLevelFill", ImageLevelFill)
      .Field("objAddCoins", objAddCoins)
      .Field("imageUpgradeButton", imageUpgradeButton)
      .Field("cropImages", cropImages);
  bind.Handler("OnButtonOpenTaped", &FarmLand::OnButtonOpenTaped);
  bind.Handler("OnButtonUpgradeTaped", &FarmLand::OnButtonUpgradeTaped);
  bind.Handler("OnButtonCollectTaped", &FarmLand::OnButtonCollectTaped);
}

void FarmLand::OnEnable() {
  ShovelItemModel::Instance().actionCheckChanged.Listen(this, &FarmLand::ShovelCheckChanged);
  FarmLandModel::Instance().unlockChangeAction.Listen(this, &FarmLand::UnlockChanged);
  UpgradeTimesModel::Instance().actionStepsChanged.Listen(this, &FarmLand::RefreshContent);
  // The drawing waits a tenth of a second, so a SetIndex made right after the land appears is
  // already in force.
  StartRoutine(RefreshSoon());
}

void FarmLand::OnStart() {
  // OnDisable keeps these two listeners and forgets only the three from OnEnable.
  IdleFarmModel::Instance().cashChangeAction.Listen(this, &FarmLand::RefreshContent);
  PickItemModel::Instance().actionChanged.Listen(this, &FarmLand::ShovelCheckChanged);
}

void FarmLand::OnDisable() {
  ShovelItemModel::Instance().actionCheckChanged.Forget(this);
  FarmLandModel::Instance().unlockChangeAction.Forget(this);
  UpgradeTimesModel::Instance().actionStepsChanged.Forget(this);
  showSeedAnimation.Cancel();
}

Routine FarmLand::RefreshSoon() {
  co_await Seconds(0.1f);
  RefreshContent();
}

void FarmLand::SetIndex(int value) {
  index = value;
  if (FarmLandModel::Instance().IsOpened(index)) {
    lastTicks = StampBeforeThisRun();
    if (TimeManager::Instance().isNetworkTimeReady) CheckIdleCash();
  }
  if (!imageContent) {
    imageContent = MakeIcon(*Ref(objUpgrade->Find("Panel")));
    imageContent->GetNode().SetLocalPosition({-72, 118, 0});
    imageContent->GetNode().SetSiblingIndex(2);
  }
  for (const auto& image : cropImages) image->SetSprite(CropSprite());
  RefreshContent();
  ChangeAddInvoke();
}

std::string FarmLand::CropSprite() const {
  // Lands count from 0 and sprites from 1, so land 0 wears "FarmItemIcon1". SaItem uses the same
  // name as the skin of its skeleton, so sprites and skins must be named alike.
  return "FarmItemIcon" + std::to_string(index + 1);
}

Image& FarmLand::MakeIcon(Node& parent) const {
  Image& icon = Instantiate<Image>("FarmItemIcon", parent);
  icon.SetSprite(CropSprite());
  return icon;
}

// Makes the crop on first use, so a land that has not produced yet carries no skeleton. Reach the
// crop through this method, since saItem is empty until then.
Skeleton& FarmLand::SaItem() {
  if (!saItem) {
    saItem = Instantiate<Skeleton>("FarmSkeletonGraphic", *objContent);
    saItem->SetSkin(CropSprite());
    saItem->GetNode().MoveToBack();
  }
  return *saItem;
}

void FarmLand::PlayThenStand(std::string_view animation) {
  SaItem().Play(animation, false);
  // Without the queued loop the crop would stop at the end of the one-shot animation.
  SaItem().Queue("standby", true);
}

void FarmLand::ShowPrice(Label& label, std::string_view price, bool affordable) {
  label.SetText(price);
  label.SetColor(affordable ? kWhite : kRed);
  // Red within a dark outline cannot be read on wood or on a green button.
  label.SetOutline(affordable ? kInk : kWhite);
}

// Turns one state on and the other three off in a single pass, so two never show together. `state`
// must be one of the four listed here, or the land goes blank.
void FarmLand::ShowState(const Ref<Node>& state) {
  for (const auto& node : {objLocked, objUnLocked, objContent, objUpgrade}) {
    node->SetActive(node.Get() == state.Get());
  }
}

void FarmLand::RefreshContent() {
  const auto& model = FarmLandModel::Instance();
  // The order of the tests matters: an unlocked land may still be unopened, and the shovel check
  // concerns opened lands only. With an unlock count of 3, lands 0 to 2 pass this test and land 3
  // is locked.
  if (index >= model.UnlockCount()) {
    ShowState(objLocked);
    objFinger->SetActive(false);
  } else if (!model.IsOpened(index)) {
    ShowOpenPrices();
  } else if (ShovelItemModel::Instance().IsChecked()) {
    ShowUpgradeQuote();
  } else {
    ShowProduction();
  }
}

// Seeds and cards are judged separately, so that only the price that is out of reach turns red.
// The finger needs both.
void FarmLand::ShowOpenPrices() {
  const auto& model = FarmLandModel::Instance();
  const std::string_view seeds = model.GetOpenCashString(index);
  const int cards = model.GetOpenPick(index);
  const bool hasSeeds = model.CanPayOpen(index, IdleFarmModel::Instance().GetCurrentCash());
  const bool hasCards = PickItemModel::Instance().Count() >= cards;
  ShowState(objUnLocked);
  ShowPrice(*textSeedNeeded, seeds, hasSeeds);
  ShowPrice(*textPickNeeded, std::to_string(cards), hasCards);
  // The guide points at the first land.
  objFinger->SetActive(index > 0 && hasSeeds && hasCards);
}

void FarmLand::ShowProduction() {
  ShowState(objContent);
  objFinger->SetActive(false);
  // Every change of the balance redraws all lands, which must not make their crops twitch.
  if (SaItem().Current().empty()) SaItem().Play("standby", true);
  textSpeed->SetText(FarmLandModel::Instance().GetTotalOutput(index).GetStringForShow());
  ShowStore();
  RefreshUpgradeArrow();
}

// The arrow shows how many levels are within reach, limited by shovels and by seeds: 60 shovels
// with seeds for 12 levels give 12 and "up_arrow_2". With no shovels, or a count below 0, the
// seeds are not looked at and the arrow is hidden.
void FarmLand::RefreshUpgradeArrow() {
  const auto& model = FarmLandModel::Instance();
  int levels = ShovelItemModel::Instance().Count();
  if (levels > 0) {
    const BigNum cash = IdleFarmModel::Instance().GetCurrentCash();
    levels = std::min(levels, model.GetMaxSpendCash(index, model.GetLevel(index), cash).steps);
  }
  sgArrow->SetActive(levels > 0);
  if (levels > 0)
    sgArrow->Play(levels >= 50 ? "up_arrow_3" : levels >= 10 ? "up_arrow_2" : "up_arrow_1", true);
}

// Also runs when the gold cards change. The refresh comes first, because the nodes it leaves
// active decide what is animated: the crop of a producing land or the contents of the upgrade
// board.
void FarmLand::ShovelCheckChanged() {
  RefreshContent();
  if (objContent->ActiveSelf()) PlayThenStand("create");
  if (!objUpgrade->ActiveSelf()) return;
  for (const auto& item : transformUpgradeContent) {
    // Stops a pop that is still running, or two tweens would pull at the same scale. The new one
    // goes from 0.3 to 1.1 and settles at 1 after 0.3 seconds.
    tween::Kill(item);
    item->SetLocalScale(0.3f);
    Sequence(item).Append(tween::Scale(item, 1.1f, 0.2f)).Append(tween::Scale(item, 1, 0.1f));
  }
}

void FarmLand::UnlockChanged() {
  // Only the land that has just been unlocked redraws: a count of 4 concerns land 3.
  if (FarmLandModel::Instance().UnlockCount() == index + 1) RefreshContent();
}

void FarmLand::OnButtonOpenTaped() {
  PlayEffect("button_taped");
  auto& model = FarmLandModel::Instance();
  auto& cards = PickItemModel::Instance();
  auto& farm = IdleFarmModel::Instance();
  const BigNum price(model.GetOpenCashString(index));
  // Both checks come before anything is taken, so a refused purchase costs nothing. A player short
  // of both is told about the cards only.
  if (cards.Count() < model.GetOpenPick(index))
    return ShowTip(LangIF::GetLanguageStringById(kNotEnoughCardsText));
  if (!model.CanPayOpen(index, farm.GetCurrentCash()))
    return ShowTip(LangIF::GetLanguageStringById(kNotEnoughSeedsText));

  cards.SetCount(cards.Count() - model.GetOpenPick(index));
  farm.SpendCurrentCash(price);
  // Marked as opened only after the payment. The cash signal raised by spending therefore still
  // finds the land for sale, and ShowProduction has to switch the state below.
  model.SetOpened(index);

  ShowProduction();
  PlayThenStand("create");
  // ShowProduction has just drawn the land as if it were already at work. These parts are put away
  // while the crop sprouts, and the delayed refresh draws the land again.
  animationSeed->SetActive(false);
  sgArrow->SetActive(false);
  textTotalSeed->SetActive(false);
  imageFill->SetFillAmount(0);
  imageFill->GetNode().Parent()->SetActive(false);
  // Waits for the "create" animation to end.
  After(kSproutSeconds, [this] {
    ChangeAddInvoke();
    RefreshContent();
  });

  // The guide leads the player to land 0, so only that opening completes its step.
  if (index == 0) FarmGuide::Instance().SetFinishFirstOpen(true);
  StartRoutine(Fireworks());
  SystemPorting::OnEvent("farmland_open", std::to_string(index));
}

Routine FarmLand::Fireworks() {
  Node& fireworks = Instantiate("LandFireworks", GetNode());
  fireworks.SetName("PassFireworks");
  fireworks.Destroy(3);
  PlayEffect("FireworkUp1");
  co_await Seconds(0.1f);
  PlayEffect("FireworkUp2");
  co_await Seconds(0.5f);
  PlayEffect("FireworkExplode2");
  co_await Seconds(1);
  PlayEffect("FireworkExplode2");
  co_await Seconds(0.5f);
  PlayEffect("FireworkExplode1");
}

}  // namespace torvane
