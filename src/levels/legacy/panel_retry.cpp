/*
 * Shows the level and score of the game being given up, and sends both ways of leaving through
 * QuitLevel. Retry differs in raising UIMap::isRetry, which lasts beyond this panel: the map reads
 * it at its next set-up, aims at the current level instead of the highest open one, and opens the
 * level panel if no other pop-up is due.
 */
#include "levels/legacy/panel_retry.h"

#include <fmt/core.h>

#include "cardtable/game_manager.h"
#include "economy/lives/lives_model.h"
#include "engine/scene/binder.h"
#include "engine/ui/label.h"
#include "frame/panels/panel_manager.h"
#include "frame/scene_mngr.h"
#include "levels/legacy/ui_map.h"
#include "levels/level_data_manager.h"
#include "localization/language_choice.h"

namespace torvane {
namespace {

/// What stands before the level's number, in the first twelve languages.
constexpr std::array kTitles = {"Level ", "Nivel ", "Nível ", "مستوى ", "Niveau ",  "レベル",
                                "Level ", "레벨 ",  "關卡",   "स्तर ",   "Уровень ", "Livello "};
constexpr float kLeaveDelay = 0.4f;

// The saved choice goes before the device's language. With twelve titles, a language of index 12
// or more is passed over, which keeps the lookup in ShowLevel within the array; English remains if
// both fail.
GameLanguage TitleLanguage() {
  for (const auto language : {SavedGameLanguage(), std::optional(DeviceGameLanguage())}) {
    if (language && Index(*language) < std::ssize(kTitles)) return *language;
  }
  return GameLanguage::English;
}

}  // namespace

TORVANE_COMPONENT(PanelRetry);

void PanelRetry::Bind(Binder& bind) {
  PanelBase::Bind(bind);
  bind.Field("font", font).Field("levelText", levelText).Field("scoreText", scoreText);
  bind.Handler("Retry", &PanelRetry::Retry).Handler("QuitLevel", &PanelRetry::QuitLevel);
}

void PanelRetry::OnEnter() {
  PanelBase::OnEnter();
  ShowLevel();
  scoreText->SetText(fmt::format("{:05}", GameManager::Instance().currentScore));
}

void PanelRetry::ShowLevel() {
  const GameLanguage language = TitleLanguage();
  levelText->SetText(kTitles[Index(language)] + std::to_string(LevelDataManager::Instance().CurrentLevel()));
  levelText->SetFont(font.at(language == GameLanguage::Indian ? 1 : 0));
}

void PanelRetry::Retry() {
  UIMap::isRetry = true;
  QuitLevel();
}

void PanelRetry::QuitLevel() {
  Close();
  GameManager::Instance().RecycleAllCard();
  LivesModel::Instance().SubtracALife();
  // The panel is hidden before then.
  PanelManager::Instance().After(kLeaveDelay, [] { SceneMngr::Instance().GotoSceneLevel(); });
}

}  // namespace torvane
