#pragma once

#include "frame/panels/panel_base.h"

namespace torvane {

class Label;

/// The older way to give up a level, for good or to play it again. Either costs a life.
class PanelRetry : public PanelBase {
 public:
  void Bind(Binder& bind) override;
  void OnEnter() override;

  void Retry();
  void QuitLevel();

 private:
  void ShowLevel();

  /// Font families: that of every title but the Hindi one, then that one's.
  std::vector<std::string> font;
  Ref<Label> levelText;
  Ref<Label> scoreText;
};

}  // namespace torvane
