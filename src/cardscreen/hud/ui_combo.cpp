/*
 * Shows the length of the current run and rewards it as it grows. Each ShowCombo sets the digits,
 * slides the counter in or hides it, and lights the flames. The mascot, the praise words and the
 * end of undoing come only with `canBonus`, so a restored run is not rewarded twice.
 */
#include "cardscreen/hud/ui_combo.h"

#include "cardtable/game_manager.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "frame/mascot/avatar.h"
#include "frame/shortcuts.h"
#include "levels/level_data_manager.h"
#include "localization/phrase.h"

namespace torvane {
namespace {

constexpr int kFirstLevelWithCounter = 3;
constexpr int kShortestShownRun = 3;
/// From here the counter burns, and the picks so far can no longer be undone.
constexpr int kHotRun = 5;
constexpr std::string_view kPraiseWords[] = {"praise_smart",    "praise_brilliant", "praise_impressive",
                                             "praise_amazing",  "praise_splendid",  "praise_magical",
                                             "praise_majestic", "praise_genius"};

/// Every fifth card from the tenth earns the next word.
std::optional<int> PraiseFor(int run) {
  // Runs of 10, 15 and 45 give 0, 1 and 7. A run of 50 gives 8, past the last word, and 12 fails
  // on the remainder.
  const int index = run / 5 - 2;
  if (run % 5 != 0 || index < 0 || index >= std::ssize(kPraiseWords)) return std::nullopt;
  return index;
}

}  // namespace

TORVANE_COMPONENT(UI_Combo);

void UI_Combo::Bind(Binder& bind) {
  bind.Field("comboGo", comboGo).Field("fireGo", fireGo).Field("effect", effect).Field("sgWords", sgWords);
  bind.Field("wordText", wordText).Field("numImage", numImage).Field("numSprite", numSprite);
}

void UI_Combo::OnStart() {
  comboGo->SetActive(false);
  comboGo->SetLocalPosition(hidePos);
}

void UI_Combo::ShowCombo(int comboValue, bool canBonus) {
  // Until enough levels are open this skips the whole method, including the ClearUnDo at a hot
  // run.
  if (LevelDataManager::Instance().OpenLevelsCount() < kFirstLevelWithCounter) return;
  ShowComboValue(comboValue);

  const bool shown = comboValue >= kShortestShownRun;
  // Ends a slide still under way, so two moves never pull at the counter together.
  tween::Complete(comboGo);
  tween::MoveLocal(comboGo, shown ? showPos : hidePos, 0.5f).Eased(Ease::InOutQuad);
  // A broken run vanishes at once. The move back still runs, so that the next run slides in from
  // outside.
  comboGo->SetActive(shown);

  if (canBonus) {
    Avatar& mascot = Avatar::Instance();
    // Tests for equality, so undo is cleared as the run reaches five and not again at six.
    if (comboValue == kHotRun) {
      GameManager::Instance().ClearUnDo();
      mascot.DoSmile1(false);
    }
    if (comboValue == 10) mascot.DoSmile2(false);
    if (comboValue == 20) mascot.DoSmile3(false);
    if (comboValue == 30) mascot.DoSmile4(false);
    ShowCongratulate(comboValue);
  }
  for (const auto& flame : fireGo) flame->SetActive(comboValue >= kHotRun);
}

void UI_Combo::ShowComboValue(int comboValue) {
  // Longer runs stay at 99, which needs two pictures.
  const std::string digits = std::to_string(std::min(comboValue, 99));
  for (size_t i = 0; i < numImage.size(); ++i) {
    numImage[i]->SetActive(i < digits.size());
    if (i >= digits.size()) continue;
    numImage[i]->SetSprite(numSprite.at(digits[i] - '0'));
    numImage[i]->SetNativeSize();
  }
  // The sounds from `good1` on must stand in the order of `kPraiseWords`, as one index picks both.
  if (const auto praise = PraiseFor(comboValue)) PlaySound(SoundName::good1 + *praise);
}

void UI_Combo::ShowCongratulate(int comboValue) {
  const auto praise = PraiseFor(comboValue);
  if (!praise) return;
  wordText->SetText(Phrase(kPraiseWords[*praise]));
  sgWords->SetTrigger("show");

  if (comboValue % 10 != 0) return;
  // Without this the call left from a run of 10 could put out the bursts of a run of 20.
  hideEffect.Cancel();
  hideEffect = After(4, [this] { ShowOnly(effect, -1); });
  // Switched off first, so bursts still showing from the last time start afresh.
  ShowOnly(effect, -1);
  for (const auto& burst : effect) burst->SetActive(true);
}

}  // namespace torvane
