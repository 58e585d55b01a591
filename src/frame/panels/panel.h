#pragma once

#include "engine/scene/component.h"

namespace torvane {

class Animator;

/// What the panels of both frameworks have in common, and the rules that hold for all of them: one that
/// has begun to close takes no taps, and a delayed close belongs to one opening of one panel.
class Panel : public Component {
 public:
  /// On its framework's stack.
  bool IsOpen() const { return open; }
  /// From the start of a close until the next opening.
  bool IsClosing() const { return closing; }

  /// Closes this panel, whichever is on top by then. Closing or opening it first cancels the call.
  void CloseAfter(float seconds);

 protected:
  void MarkOpen();
  void MarkClosing();
  void MarkClosed();

  /// The first one on or below the panel's root, if any.
  Ref<Animator> animator;

 private:
  virtual void CloseByItself() = 0;
  void SetTakesTaps(bool value);

  bool open = false;
  bool closing = false;
  PendingCall pendingClose;
};

/// Lets taps reach the cards, or keeps them away.
void SetTableTaps(bool allowed);

}  // namespace torvane
