#pragma once

#include "frame/panels/panel_base.h"

namespace torvane {

class Button;
class Group;
class Label;

/// Unlocks the save slot for the rest of the level, for coins or a video.
class PanelSaveArea : public PanelBase {
 public:
  void Bind(Binder& bind) override;
  void OnEnter() override;

 private:
  void ButtonGold();
  void ButtonVideo();

  Ref<Label> priceText;
  Ref<Group> canvasGroup;
  Ref<Button> videoButton;
};

}  // namespace torvane
