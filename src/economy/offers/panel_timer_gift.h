#pragma once

#include <vector>

#include "frame/panels/panel_base.h"

namespace torvane {

class PanelGiftBase;

/// Lines up the pages of the offers that are running, and scrolls between them.
class PanelTimerGift : public PanelBase {
 public:
  void Bind(Binder& bind) override;
  void GetData() override;
  void OnEnter() override;
  void OnExit() override;

  /// Moves on by that many pages.
  void ScrollGift(int value);

 private:
  std::vector<Ref<PanelGiftBase>> panelGiftBase;
  Ref<Node> scrollRect;
  Ref<Node> last;
  Ref<Node> next;
  /// The way out when there is no page to offer one.
  Ref<Node> emptyExit;
  int giftIndex = 0;
  int giftIndexMax = 0;
};

}  // namespace torvane
