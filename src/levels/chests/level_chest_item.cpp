/*
 * Shows the level chest on the home screen, and a panel that names the level of the next one. The
 * widget keeps no chest state: it reads LevelChestModel anew when it is enabled, when the chest
 * signal is raised and when the language changes. Opening passes to UIChestOpen, whose claim
 * raises that signal in turn.
 */
#include "levels/chests/level_chest_item.h"

#include "engine/animation/skeleton.h"
#include "engine/scene/binder.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "frame/shortcuts.h"
#include "levels/chests/level_chest_model.h"
#include "levels/chests/ui_chest_open.h"
#include "localization/language_new.h"
#include "localization/main_text_ids.h"
#include "localization/multi_language.h"

namespace torvane {

namespace {

constexpr int kReachLevelText = 100;
constexpr int kToOpenText = 101;

// The number is that of the next chest, not the player's level: at level 23 it is (2 + 1) * 10 =
// 30.
std::string WithTargetLevel(int textId) {
  return MainText(textId) + " " + std::to_string(LevelChestModel::TargetLevel());
}

}  // namespace

TORVANE_COMPONENT(LevelChestItem);
TORVANE_COMPONENT(UILevelChestInfo);

void LevelChestItem::Bind(Binder& bind) {
  bind.Field("textTargetLevel", textTargetLevel).Field("objOpen", objOpen).Field("saChest", saChest);
  bind.Handler("OnButtonChestInfoTaped", &LevelChestItem::OnButtonChestInfoTaped);
  bind.Handler("OnButtonChestOpenTaped", &LevelChestItem::OnButtonChestOpenTaped);
}

void LevelChestItem::OnStart() {
  // Raised when a claim is announced or abandoned too, not only once a chest has been paid.
  LevelChestModel::Instance().actionChestOpened.Listen(this, &LevelChestItem::RefreshContent);
  LanguageNew::languageChangeAction->Listen(this, &LevelChestItem::RefreshContent);
}

void LevelChestItem::RefreshContent() {
  textTargetLevel->SetText(WithTargetLevel(main_text::kLevel));
  MultiLanguage::SetFont(*textTargetLevel);
  const bool due = LevelChestModel::Instance().IsDue();
  objOpen->SetActive(due);
  // A chest that is not due gets the same animation, frozen at time scale 0.
  saChest->SetTimeScale(due ? 1 : 0);
  saChest->Play("standby", true);
}

void LevelChestItem::OnButtonChestInfoTaped() {
  PlayEffect("button_taped");
  OpenPanel(UIPanelType::UILevelChestInfo);
}

void LevelChestItem::OnButtonChestOpenTaped() {
  // The opened flag is saved only at payment, so until then isOpening keeps a second claim from
  // being made.
  if (!LevelChestModel::Instance().isOpening) UIChestOpen::Open(ChestType::LevelChest);
}

void UILevelChestInfo::Bind(Binder& bind) {
  UIBasePanel::Bind(bind);
  bind.Field("textContent", textContent);
}

void UILevelChestInfo::OnEnter() {
  UIBasePanel::OnEnter();
  // The level stands between the two texts in every language, so translations must be worded
  // around that order.
  textContent->SetText(WithTargetLevel(kReachLevelText) + " " + MainText(kToOpenText));
  MultiLanguage::SetFont(*textContent);
}

}  // namespace torvane
