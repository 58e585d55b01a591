/*
 * Holds the small counters of the HUD and the buttons beside them. The counters just write the
 * value they are handed, while the joker button checks the game and the gold before it pays and
 * starts the table's routine. The seed part shares its flag and amounts as statics, so other code
 * can read them without the component.
 */
#include "cardscreen/hud/ui_counters.h"

#include <fmt/core.h>
#include "cardtable/game_manager.h"
#include "engine/scene/binder.h"
#include "engine/ui/label.h"
#include "frame/decorations/squash.h"
#include "frame/settings/panel_pause.h"
#include "frame/shortcuts.h"
#include "frame/state/data_manager.h"
#include "levels/level_data_manager.h"
#include "localization/amount_text.h"
#include "platform/system_porting.h"

namespace torvane {
namespace {

constexpr int kJokerPrice = 99;

}  // namespace

TORVANE_COMPONENT(UI_CurrentScore);
TORVANE_COMPONENT(UI_ScoreTarget);
TORVANE_COMPONENT(UI_HandCardCount);
TORVANE_COMPONENT(UI_BossCardCount);
TORVANE_COMPONENT(MenuButton);
TORVANE_COMPONENT(UI_SeedCount);

void UI_CurrentScore::Bind(Binder& bind) {
  bind.Field("textScore", textScore);
}

void UI_CurrentScore::ChangeScore(int score) {
  // Pads with zeros to five digits: 420 shows as 00420, and a longer score is shown whole.
  textScore->SetText(fmt::format("{:05}", score));
}

void UI_ScoreTarget::Bind(Binder& bind) {
  bind.Field("socreText", socreText).Field("mark", mark);
}

void UI_ScoreTarget::Initialize(int targetScore) {
  mark->SetActive(false);
  socreText->SetText(std::to_string(targetScore));
  // Runs on a reset as well, so the stored score never outlives the level's target.
  LevelDataManager::Instance().SetCurrentScore(0);
}

void UI_ScoreTarget::TargetComplete(bool isComplete) {
  // Read before the mark is switched on. Score changes after the target was reached would
  // otherwise stamp it again each time.
  const bool stamps = isComplete && !mark->ActiveSelf();
  mark->SetActive(isComplete);
  if (!stamps) return;
  Stamp(*mark, Ease::InCubic);
}

void UI_HandCardCount::Bind(Binder& bind) {
  bind.Field("handCount", handCount);
}

void UI_HandCardCount::ShowHandCount(int count) {
  handCount->SetText(std::to_string(count));
}

void UI_BossCardCount::Bind(Binder& bind) {
  bind.Field("bossCount", bossCount)
      .Field("priceText", priceText)
      .Handler("AddJoker", &UI_BossCardCount::AddJoker);
}

void UI_BossCardCount::OnWake() {
  priceText->SetText(AmountText(kJokerPrice));
}

void UI_BossCardCount::ShowBossCount(int count) {
  bossCount->SetText(std::to_string(count));
}

void UI_BossCardCount::AddJoker() {
  GameManager& table = GameManager::Instance();
  // Comes before the payment, so a tap outside play costs nothing.
  if (!table.IsPlaying()) return;
  PlayClick();
  // Short of gold, the tap opens the shop and ends here; the joker has to be asked for again.
  if (DataManager::GetGoldCount() < kJokerPrice) return EnterPanel(PanelType::GoldShop);
  SystemPorting::SendStatisticsToAndroid("BuyTool1_1_UFO");
  DataManager::ChangeGoldCount(-kJokerPrice);
  table.StartRoutine(table.AddJokerFromLeft());
}

void MenuButton::Bind(Binder& bind) {
  bind.Handler("ButtonPause", &MenuButton::ButtonPause);
}

void MenuButton::ButtonPause() {
  PlayClick();
  PanelPause::Open(SettingType::Game);
}

void UI_SeedCount::SetVideoDouble(bool value) {
  videoDouble = value;
  // Raised after the flag is stored, so listeners that ask VideoDouble get the new value. It is
  // raised even if the value did not change.
  OnVideoDouble->Raise();
}

void UI_SeedCount::Bind(Binder& bind) {
  // The label may be absent, which is why Initialize tests it before writing.
  bind.Optional("seedCountText", seedCountText);
}

void UI_SeedCount::ResetData() {
  SetVideoDouble(false);
  seedCount = 0;
}

// Leaves the video flag alone; only ResetData takes that back.
void UI_SeedCount::Initialize() {
  seedCount = 0;
  earnedPoint = 0;
  if (seedCountText) seedCountText->SetText("0");
}

}  // namespace torvane
