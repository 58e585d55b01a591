/*
 * Brings the game from the title to the home screen and clears panels out of the way, for scripts
 * and for SkipTitle. Both ways in hide the title, wait until input is accepted again and then
 * close the greeting pop-ups, since these appear only after the switch.
 */
#include "playtest/home_commands.h"

#include "engine/scene/node.h"
#include "engine/ui/input.h"
#include "frame/panels/panel_base.h"
#include "frame/panels/panel_manager.h"
#include "frame/panels/ui_base_panel.h"
#include "frame/panels/ui_manager.h"
#include "frame/scene_mngr.h"
#include "frame/title/start_game_panel.h"
#include "playtest/command.h"
#include "playtest/reach.h"
#include "playtest/session.h"

namespace torvane {
namespace {

Component& Title() {
  return StartGamePanel::Instance();
}

/// Until the stars have landed and the pop-up step has run.
void AwaitHome(Session& session) {
  constexpr int kMostFrames = 60 * 10;
  for (int frame = 0; SceneMngr::Instance().IsSwitching() || !Input::Current().InterfaceEnabled(); ++frame) {
    // Gives up after 600 frames, so a screen that stays blocked fails the command and does not
    // hang the script.
    if (frame == kMostFrames) throw Error("the home screen takes no input");
    session.Frame();
  }
  session.Wait(0.2f);
}

void ClosePopUps(Session& session) {
  for (const char* name : {"UISuccessful", "UIPiggyBank", "UISpin", "UIDailyLogin"}) {
    const Node* node = UIPanelViews::Instance().GetNode().Find(name);
    if (!node || !node->ActiveSelf()) continue;
    // A pop-up may derive from either of two panel bases, so both are tried.
    if (auto* panel = node->Get<PanelBase>()) panel->Close();
    if (auto* panel = node->Get<UIBasePanel>()) panel->Close();
    session.Wait(0.5f);
  }
}

void ShowHome(Session& session, const Arguments& arguments) {
  Title().SetActive(false);
  SceneMngr& scenes = SceneMngr::Instance();
  if (!scenes.objLevel->ActiveSelf()) scenes.GotoSceneLevel();
  AwaitHome(session);
  // Any argument at all leaves the pop-ups open.
  if (arguments.Count() == 0) ClosePopUps(session);
  session.Wait(1.3f);
}

/// Taps panels shut, front to back, until the named one is in front or none is left.
void Dismiss(Session& session, const Arguments& arguments) {
  constexpr int kMostTries = 20;
  // Without an argument this is empty, so panels are closed until none is left.
  const std::string kept = arguments.From(0);
  for (int tries = 0; FrontPanel() && FrontPanel()->Name() != kept; ++tries) {
    if (tries == kMostTries) throw Error("{} does not close", FrontPanel()->Name());
    // Stops at the first button that could be tapped. If none could, the loop still waits a second
    // and tries again, up to 20 times.
    for (const char* name : {"ButtonClose", "OnCloseButtonTaped", "Exit", "Close"}) {
      if (TapButton(session, name)) break;
    }
    session.Wait(1);
  }
}

const Command kCommands[] = {{"home", ShowHome}, {"dismiss", Dismiss}};

}  // namespace

void SkipTitle(Session& session) {
  // Does nothing once the title is gone, so calling it again is harmless.
  if (!Title().ActiveSelf()) return;
  Title().SetActive(false);
  AwaitHome(session);
  ClosePopUps(session);
}

}  // namespace torvane
