/*
 * Closes the waiting overlay after five seconds, or later if another panel covers it at that
 * moment.
 */
#include "economy/shops/panel_wait.h"

#include "frame/panels/panel_manager.h"

namespace torvane {

TORVANE_COMPONENT(PanelWait);

void PanelWait::OnEnter() {
  constexpr float kPatience = 5;
  PanelBase::OnEnter();
  timeout.Cancel();
  timeout = After(kPatience, [this] { Exit(); });
}

void PanelWait::OnResume() {
  PanelBase::OnResume();
  // A timeout that ran out under another panel closed nothing, so the overlay leaves now.
  if (!timeout.IsPending()) Exit();
}

void PanelWait::Exit() {
  if (PanelManager::Instance().Top() == this) Close();
}

}  // namespace torvane
