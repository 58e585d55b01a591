/*
 * Shows the score of a lost level and books the loss as it opens: it takes a life, raises the
 * failure count and saves. The current level is left as it is, so both continuing and returning to
 * the map keep the player on it; continuing also sets the menu's next action to the play panel.
 */
#include "cardscreen/panels/ui_failed.h"

#include "cardscreen/panels/level_title.h"
#include "economy/lives/lives_model.h"
#include "engine/scene/binder.h"
#include "engine/ui/label.h"
#include "frame/mascot/avatar.h"
#include "frame/scene_mngr.h"
#include "frame/shortcuts.h"
#include "frame/state/data_manager.h"
#include "frame/state/saved_int.h"
#include "levels/home/menu.h"
#include "levels/level_data_manager.h"
#include "localization/multi_language.h"
#include "platform/system_porting.h"

namespace torvane {

TORVANE_COMPONENT(UIFailed);

void UIFailed::Bind(Binder& bind) {
  UIBasePanel::Bind(bind);
  bind.Field("textLevel", textLevel).Field("textScore", textScore);
  bind.Handler("OnButtonContinueTaped", &UIFailed::OnButtonContinueTaped)
      .Handler("OnButtonToMapTaped", &UIFailed::OnButtonToMapTaped)
      .Handler("OnButtonShareTaped", &UIFailed::OnButtonShareTaped);
}

void UIFailed::OnEnter() {
  UIBasePanel::OnEnter();
  if (Avatar* mascot = Avatar::TryInstance()) mascot->DoSad1();
  PlayEffect("Fail");

  LevelDataManager& levels = LevelDataManager::Instance();
  ShowLevelTitle(*textLevel);
  textScore->SetText(levels.CurrentScore());
  MultiLanguage::SetFont(*textScore);

  SystemPorting::OpenBigAd();
  // The flag keeps the loss from being reported again while it is set. It guards the report alone:
  // the life, the count and the save below run on each entry.
  if (!*DataManager::isEndGame) {
    DataManager::isEndGame = true;
    SystemPorting::LoseStage(levels.CurrentLevel());
  }
  LivesModel::Instance().SubtracALife();
  LevelDataManager::SetGameFailedTimes(SaturatingAdd(LevelDataManager::GameFailedTimes(), 1));
  levels.SaveFailed();
}

void UIFailed::OnButtonContinueTaped() {
  Menu::nextAction = LevelNextAction::PopUpPlayPanel;
  OnButtonToMapTaped();
}

void UIFailed::OnButtonToMapTaped() {
  PlayEffect("button_taped");
  OnCloseAnimationFinshied();
  SceneMngr::Instance().GotoSceneLevel();
}

void UIFailed::OnButtonShareTaped() {
  PlayEffect("button_taped");
  SystemPorting::OpenShare();
}

}  // namespace torvane
