/*
 * Asks for confirmation before a level is given up: OK clears the table and fails the level,
 * Cancel just closes, and the mascot shows fear until the panel leaves.
 */
#include "cardscreen/panels/panel_quit_level.h"

#include "cardtable/game_manager.h"
#include "engine/scene/binder.h"
#include "frame/mascot/avatar.h"
#include "frame/shortcuts.h"

namespace torvane {

TORVANE_COMPONENT(PanelQuitLevel);

void PanelQuitLevel::Bind(Binder& bind) {
  PanelBase::Bind(bind);
  bind.Handler("OK", &PanelQuitLevel::OK).Handler("Cancel", &PanelQuitLevel::Close);
}

void PanelQuitLevel::OnEnter() {
  PanelBase::OnEnter();
  if (Avatar* mascot = Avatar::TryInstance()) mascot->DoFear2(true);
}

void PanelQuitLevel::OnExit() {
  PanelBase::OnExit();
  if (Avatar* mascot = Avatar::TryInstance()) mascot->DoIdle();
}

void PanelQuitLevel::OK() {
  GameManager& table = GameManager::Instance();
  // A level that was passed behind this panel must not cost a life.
  if (!table.IsPlaying()) return;
  table.RecycleAllCard();
  OnCloseButtonTaped();
  // Run by the table, so the failure does not depend on this closing panel.
  table.StartRoutine(table.Fail());
}

}  // namespace torvane
