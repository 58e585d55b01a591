/*
 * Pays out a reward vector and shows it in a row of slots. The two jobs are independent:
 * GrantBonus changes the player's counts, while ShowBonusSlots only fills labels and pictures. The
 * negative marks in the lives slot are shown but add no lives.
 */
#include "economy/rewards/bonus_vector.h"

#include "economy/lives/lives_model.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "frame/shortcuts.h"
#include "frame/state/data_manager.h"
#include "localization/main_text_ids.h"

namespace torvane {

namespace {

constexpr int kMaxLivesUpText = 180;

/// Empty for a slot with nothing to show.
std::string SlotText(int slot, int value) {
  // The marks are negative, so they have to be tested before the check for value <= 0, which would
  // leave the slot empty.
  if (slot == kLivesSlot && value == kUnlimitedLivesMark) return MainText(main_text::kUnlimitedLives);
  if (slot == kLivesSlot && value == kMaxLivesMark) return MainText(kMaxLivesUpText);
  if (value <= 0) return {};
  // 250 coins read "250", while 3 of a tool read "x3".
  return (slot == kCoinSlot ? "" : "x") + std::to_string(value);
}

}  // namespace

void GrantBonus(const BonusVector& bonus) {
  DataManager::ChangeGoldCount(bonus[kCoinSlot]);
  // The test keeps the marks -1 and -2 from being added as lives.
  if (bonus[kLivesSlot] > 0) LivesModel::Instance().AddLives(bonus[kLivesSlot]);
  DataManager::ChangeUnDoCount(bonus[ToolSlot(BoosterType::Undo)]);
  for (int tool = 0; tool < kToolCount; ++tool)
    DataManager::ChangeToolCount(tool, bonus[ToolSlot(static_cast<BoosterType>(tool))]);
}

void ShowBonusSlots(const BonusVector& bonus, const std::vector<Ref<Node>>& slots,
                    const std::vector<Ref<Label>>& texts) {
  // Both lists need ten entries in the order of BonusVector; at() throws on a shorter one.
  for (int slot = 0; slot < std::ssize(bonus); ++slot) {
    const std::string text = SlotText(slot, bonus[slot]);
    texts.at(slot)->SetText(text);
    slots.at(slot)->SetActive(!text.empty());
  }
  // The lives slot also stands for unlimited lives, which its picture then shows.
  if (Node* icon = slots.at(kLivesSlot)->Find("Icon")) {
    icon->Need<Image>().SetSprite(bonus[kLivesSlot] == kUnlimitedLivesMark ? "lives_unlimited" : "heart");
  }
}

}  // namespace torvane
