#pragma once

#include "frame/panels/ui_base_panel.h"

namespace torvane {

class Label;

/// Books a lost level, which costs a life, and offers it again.
class UIFailed : public UIBasePanel {
 public:
  void Bind(Binder& bind) override;
  void OnEnter() override;

 private:
  void OnButtonContinueTaped();
  void OnButtonToMapTaped();
  void OnButtonShareTaped();

  Ref<Label> textLevel;
  Ref<Label> textScore;
};

}  // namespace torvane
