/*
 * Keeps the open and closing flags, the tap gate and the one delayed close that both panel
 * frameworks drive through the Mark calls.
 */
#include "frame/panels/panel.h"

#include "cardtable/game_manager.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"

namespace torvane {

void Panel::CloseAfter(float seconds) {
  pendingClose.Cancel();
  pendingClose = After(seconds, [this] {
    if (open) CloseByItself();
  });
}

void Panel::MarkOpen() {
  pendingClose.Cancel();
  open = true;
  closing = false;
  SetTakesTaps(true);
}

void Panel::MarkClosing() {
  pendingClose.Cancel();
  closing = true;
  SetTakesTaps(false);
}

// The closing flag stays set here, so IsClosing holds until MarkOpen, long after the panel has
// left its stack.
void Panel::MarkClosed() {
  MarkClosing();
  open = false;
}

void Panel::SetTakesTaps(bool value) {
  Group* group = GetNode().Get<Group>();
  (group ? *group : GetNode().Add<Group>()).SetInteractable(value);
}

void SetTableTaps(bool allowed) {
  if (GameManager* table = GameManager::TryInstance()) table->canTouch = allowed;
}

}  // namespace torvane
