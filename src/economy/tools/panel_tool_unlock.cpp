/*
 * Presents a new tool and hands out the free one. Both buttons go through CloseAndPointAtTool, and
 * OnExit does the unlocking, so leaving without a claim unlocks the tool too. The arrow appears
 * only if showTip was set for this entry.
 */
#include "economy/tools/panel_tool_unlock.h"

#include "cardscreen/game_ui_manager.h"
#include "cardscreen/hud/ui_tool_in_play.h"
#include "engine/scene/binder.h"
#include "frame/shortcuts.h"
#include "frame/state/data_manager.h"
#include "platform/system_notify.h"
#include "platform/video/rewarded_video.h"

namespace torvane {

TORVANE_COMPONENT(PanelToolUnLock);

void PanelToolUnLock::Bind(Binder& bind) {
  ToolPanel::Bind(bind);
  bind.Field("buttonVideo", buttonVideo);
  bind.Handler("Cliam", &PanelToolUnLock::Cliam).Handler("Video", &PanelToolUnLock::Video);
}

void PanelToolUnLock::OnEnter() {
  PanelBase::OnEnter();
  ShowTool(toolIndex);
  // Readiness is read once, on entry, so Video checks it again when tapped.
  buttonVideo->SetActive(SystemNotify::isVideoReady);
}

void PanelToolUnLock::OnExit() {
  PanelBase::OnExit();
  ShowUnLock();
  // The request for the arrow lasts for one showing and must be set again for the next.
  showTip = false;
}

void PanelToolUnLock::ShowUnLock() {
  DataManager::SetToolStatus(*toolIndex, false);
}

void PanelToolUnLock::Cliam() {
  PlayClick();
  CloseAndPointAtTool();
  DataManager::ChangeToolCount(*toolIndex, 1);
}

void PanelToolUnLock::Video() {
  if (!RequireVideoReady()) return;
  CloseAndPointAtTool();
  // Only asks for the video; no tool is granted here.
  RequestVideo(kVideoToolUnlock, "4");
}

void PanelToolUnLock::CloseAndPointAtTool() {
  // Copied before Close, because OnExit clears showTip as the panel leaves.
  const bool point = showTip;
  Close();
  if (!point) return;
  // After the close, which has just given card taps back.
  SetTableTaps(false);
  GameUIManager::Instance().toolInPlay->ShowArrow(true, toolIndex);
}

}  // namespace torvane
