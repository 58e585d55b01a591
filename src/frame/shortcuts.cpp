/*
 * Gathers the sound, text, panel and popup calls that screens share, so that they need not reach
 * for the managers themselves. Popups receive their content through static fields: ShowTip and
 * ShowSuccess fill these before opening the popup, and a later call overwrites them. Both reward
 * helpers build their line in ShowRewardLine and end in ShowSuccess.
 */
#include "frame/shortcuts.h"

#include <fmt/core.h>

#include "engine/scene/node.h"
#include "frame/panels/panel_manager.h"
#include "frame/panels/ui_manager.h"
#include "frame/popups/popups.h"
#include "frame/sound/audio_manager.h"
#include "frame/state/data_manager.h"
#include "localization/amount_text.h"
#include "localization/main_text_ids.h"
#include "localization/multi_language.h"

namespace torvane {
namespace {

/// "You have got", the count as the player reads it, and what it counts.
void ShowRewardLine(UISuccessfullType picture, std::string_view count, std::string_view item) {
  ShowSuccess(picture, MainText(main_text::kCongratulations),
              fmt::format("{} {} {}", MainText(main_text::kYouHaveGot), count, item));
}

}  // namespace

void PlayClick() {
  PlaySound(SoundName::button_taped);
}

void PlaySound(SoundName sound) {
  AudioManager::Instance().PlaySound(sound);
}

void PlayEffect(std::string_view clip) {
  AudioManager::Instance().PlayEffect(clip);
}

std::string MainText(int id) {
  return MultiLanguage::GetLanguageStringById(id);
}

void EnterPanel(PanelType type) {
  PanelManager::Instance().EnterPanel(type);
}

void OpenPanel(UIPanelType type) {
  UIManager::Instance().OpenPanel(type);
}

bool AnyPanelOpen() {
  return PanelManager::Instance().Top() || UIManager::Instance().Top();
}

void ShowTip(std::string text) {
  UITips::content = std::move(text);
  OpenPanel(UIPanelType::UITips);
}

void ShowSuccess(UISuccessfullType picture, std::string title, std::string content) {
  UISuccessful::type = picture;
  UISuccessful::title = std::move(title);
  UISuccessful::content = std::move(content);
  OpenPanel(UIPanelType::UISuccessful);
}

void ShowReward(UISuccessfullType picture, int count, std::string_view item) {
  // Plain digits here, whereas ShowCoinReward formats its count through AmountText.
  ShowRewardLine(picture, std::to_string(count), item);
}

void ShowCoinReward(int coins) {
  ShowRewardLine(UISuccessfullType::Coins, AmountText(coins), MainText(main_text::kCoins));
}

// With 50 coins a price of 50 is paid and leaves 0; with 49 coins nothing is spent and the shop
// opens.
bool SpendCoinsOrOpenShop(int price) {
  // Asked first, so that a refusal announces no change of coins for counters to roll.
  if (DataManager::GetGoldCount() >= price) return DataManager::ChangeGoldCount(-price);
  EnterPanel(PanelType::GoldShop);
  return false;
}

void ShowOnly(const std::vector<Ref<Node>>& nodes, int index) {
  // An index that matches no node, such as -1, deactivates them all.
  for (int i = 0; i < std::ssize(nodes); ++i) nodes[i]->SetActive(i == index);
}

}  // namespace torvane
