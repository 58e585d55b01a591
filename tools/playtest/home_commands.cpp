#include "playtest/home_commands.h"

#include "engine/scene/node.h"
#include "engine/ui/input.h"
#include "frame/scene_mngr.h"
#include "frame/title/start_game_panel.h"
#include "playtest/command.h"
#include "playtest/session.h"

namespace torvane {

void SkipTitle() {
  SceneMngr::Instance().objLevel->GetBelow<StartGamePanel>()->SetActive(false);
}

namespace {

void ShowHome(Session& session, const Arguments&) {
  constexpr int kMostFrames = 60 * 10;
  SkipTitle();
  SceneMngr& scenes = SceneMngr::Instance();
  if (!scenes.objLevel->ActiveSelf()) scenes.GotoSceneLevel();
  for (int frame = 0; scenes.IsSwitching() || !Input::Current().InterfaceEnabled(); ++frame) {
    if (frame == kMostFrames) throw Error("the home screen takes no input");
    session.Frame();
  }
  session.Wait(1.5f);
}

const Command kCommands[] = {{"home", ShowHome}};

}  // namespace

}  // namespace torvane
