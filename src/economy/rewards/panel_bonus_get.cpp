/*
 * Grants a reward and shows it in a dialog. Open records which bonus is wanted and enters the
 * panel; OnEnter then has BuildBonus turn that choice into a vector, which is both displayed and
 * paid. A reward of coins alone gets its own sliding display and closes by itself, while others
 * use the row of slots.
 */
#include "economy/rewards/panel_bonus_get.h"

#include <algorithm>

#include "economy/offers/gift_data.h"
#include "economy/offers/timer_gift_icon.h"
#include "engine/app.h"
#include "engine/core/random.h"
#include "engine/scene/binder.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "frame/shortcuts.h"
#include "frame/state/data_manager.h"

namespace torvane {

namespace {

constexpr float kSingleTime = 2;
constexpr float kSlideTime = 0.5f;
constexpr float kSlideHeight = 250;
constexpr float kLoneSlotScale = 1.5f;

BoosterType RandomSeasonTool() {
  // The draw covers the tools from AllFaceUp to RemoveBarrier in enum order, so reordering
  // BoosterType changes what a season gift can contain.
  return static_cast<BoosterType>(
      RandomRange(Index(BoosterType::AllFaceUp), Index(BoosterType::RemoveBarrier) + 1));
}

}  // namespace

TORVANE_COMPONENT(PanelBonusGet);

void PanelBonusGet::Open(const BonusVector& bonus) {
  // Stored before the panel is entered, because BuildBonus reads it during OnEnter.
  normalBonus = bonus;
  Open(BonusType::Normal);
}

void PanelBonusGet::Open(BonusType type) {
  bonusType = type;
  EnterPanel(PanelType::BonusGet);
}

void PanelBonusGet::Bind(Binder& bind) {
  PanelBase::Bind(bind);
  bind.Field("bonusSlot", bonusSlot).Field("bonusSlotText", bonusSlotText).Field("muitSlot", muitSlot);
  bind.Field("singleSlot", singleSlot).Field("singleGoldText", singleGoldText);
  bind.Field("objBottomOne", objBottomOne).Field("imageBottom", imageBottom);
}

void PanelBonusGet::OnEnter() {
  PanelBase::OnEnter();
  // Built once and kept: the season gifts draw a random tool, so a second call could pay a
  // different tool from the one shown.
  const BonusVector bonus = BuildBonus();
  ShowBonusSlots(bonus, bonusSlot, bonusSlotText);
  // The reward is paid on entry, so it does not depend on how or when the dialog is closed.
  GrantBonus(bonus);

  // Counts nonzero values, not positive ones, so that a lives mark of -1 or -2 counts as a filled
  // slot.
  const auto filled = std::ranges::count_if(bonus, [](int value) { return value != 0; });
  // Coins alone give 1 == 1 and coins with lives 2 == 1, so only the first is true. Lives alone
  // give 1 == 0, which is false, and an empty bonus gives 0 == 0, which shows a single "0".
  const bool coinsOnly = filled == (bonus[kCoinSlot] != 0 ? 1 : 0);
  singleGoldText->SetText(std::to_string(bonus[kCoinSlot]));
  muitSlot->SetActive(!coinsOnly);
  singleSlot->SetActive(coinsOnly);
  if (coinsOnly) SlideCoinsIn();

  // The scale is set in both cases, so a slot enlarged for a lone reward returns to 1 if the panel
  // is entered again with more.
  for (const auto& slot : bonusSlot) slot->SetLocalScale(filled == 1 ? kLoneSlotScale : 1);
  objBottomOne->SetActive(filled == 1);
  imageBottom->SetEnabled(filled != 1);
  PlaySound(SoundName::BonusGet);
}

void PanelBonusGet::OnExit() {
  PanelBase::OnExit();
  After(0.5f, [] { TimerGiftIcon::ShowGiftPanel(); });
}

void PanelBonusGet::SlideCoinsIn() {
  // It rests at its parent's origin.
  tween::Kill(singleSlot);
  singleSlot->SetAnchoredPosition({0, kSlideHeight});
  tween::MoveAnchoredY(singleSlot, 0, kSlideTime).Eased(Ease::OutBack);
  // The coins arrive within 0.5 seconds, rest for 1.5, and start to leave at 2 seconds, the same
  // delay that CloseAfter is given.
  tween::MoveAnchoredY(singleSlot, kSlideHeight, kSlideTime).Delay(kSingleTime).Eased(Ease::InBack);
  CloseAfter(kSingleTime);
}

BonusVector PanelBonusGet::BuildBonus() {
  using enum BoosterType;
  BonusVector bonus{};
  int& coins = bonus[kCoinSlot];
  int& lives = bonus[kLivesSlot];
  // Returns a reference into the vector, so the cases below can assign to a tool's slot directly.
  const auto tool = [&bonus](BoosterType type) -> int& { return bonus[ToolSlot(type)]; };
  // Pack contents are read by position, so the order of each bonus list in the fixed data has to
  // match the indices used below.
  const auto pack = [](GiftType type, int index) {
    return DataManager::FixedData().Pack(type).bonus.at(index);
  };

  // bonusType must hold a value by now; Open sets it before entering the panel.
  switch (*bonusType) {
    case BonusType::Normal: return normalBonus;
    case BonusType::FirstGift:
      coins = DataManager::GetShopFirstCoinsCount();
      lives = tool(Joker) = 5;
      break;
    case BonusType::NormalGift:
      coins = DataManager::GetShopBundleCoinsCount(bundleIdx);
      for (const BoosterType type : {Joker, Hammer, Add5Cards, AllFaceUp, ForeseeACard, RemoveBarrier, Undo})
        tool(type) = DataManager::giftToolValue.at(*bundleIdx);
      break;
    // In slot order: no coins, 5 lives, 2 each of the tools with index 0 to 5, and nothing in the
    // last two slots.
    case BonusType::SweetGift: return {0, 5, 2, 2, 2, 2, 2, 2, 0, 0};
    case BonusType::SaleGift:
      tool(Joker) = pack(GiftType::StarterPack, 0);
      coins = pack(GiftType::StarterPack, 1);
      break;
    case BonusType::JokerGift:
      // The list holds pairs of joker count and coins: type 0 reads entries 0 and 1, type 1 reads
      // 2 and 3.
      tool(Joker) = pack(GiftType::JokerPack, 2 * jokerBonusType);
      coins = pack(GiftType::JokerPack, 2 * jokerBonusType + 1);
      break;
    case BonusType::ProgressGift:
      coins = pack(GiftType::ProgressBooster, 0);
      tool(Add5Cards) = pack(GiftType::ProgressBooster, 1);
      tool(Joker) = pack(GiftType::ProgressBooster, 2);
      tool(ForeseeACard) = pack(GiftType::ProgressBooster, 3);
      tool(Hammer) = pack(GiftType::ProgressBooster, 4);
      break;
    case BonusType::ToolGift:
      tool(Fireworks) = pack(GiftType::FireworkBlast, 0);
      coins = pack(GiftType::FireworkBlast, 1);
      break;
    case BonusType::LifeGift:
      lives = pack(GiftType::LivesBundle, 0);
      coins = pack(GiftType::LivesBundle, 1);
      break;
    case BonusType::SeasonGift1:
      coins = pack(GiftType::SeasonGift, 0);
      tool(RandomSeasonTool()) = pack(GiftType::SeasonGift, 1);
      lives = pack(GiftType::SeasonGift, 2);
      tool(Joker) = pack(GiftType::SeasonGift, 3);
      break;
    case BonusType::SeasonGift2:
      // Both season gifts share one list: the first takes entries 0 to 3, this one 4 to 8.
      coins = pack(GiftType::SeasonGift, 4);
      tool(RandomSeasonTool()) = pack(GiftType::SeasonGift, 5);
      lives = pack(GiftType::SeasonGift, 6);
      tool(Fireworks) = pack(GiftType::SeasonGift, 7);
      tool(Undo) = pack(GiftType::SeasonGift, 8);
      break;
  }
  return bonus;
}

}  // namespace torvane
