#pragma once

#include "farm/big_num.h"
#include "frame/panels/ui_base_panel.h"

namespace torvane {

class Button;
class Label;

/// Offers the seeds made while the game was closed; a video doubles them. Closing it drops the offer.
class UIIdleSeeds : public UIPanelSingleton<UIIdleSeeds> {
 public:
  /// Set before the panel is opened.
  static inline AppLocal<BigNum> idleSeeds;

  void Bind(Binder& bind) override;
  void OnEnter() override;
  void OnCloseAnimationFinshied() override;

  void OnButtonVideoTaped();
  void VideoFinished();
  void OnButtonCollectSeedsTaped();
  /// Closes the panel after a pause. Nothing starts it.
  Routine ClosePanel();

 private:
  void SetTappable(bool tappable);
  Routine Collect(BigNum addSeedsCount);
  void FlySeed(BigNum share);

  Ref<Label> textIdleSeeds;
  Ref<Button> buttonVideo;
  Ref<Button> buttonCollect;
  Ref<Button> buttonAwesome;
  Ref<Button> buttonClose;
  Ref<Node> startPos;
};

}  // namespace torvane
