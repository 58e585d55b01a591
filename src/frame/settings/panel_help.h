#pragma once

#include "engine/core/app_local.h"
#include "frame/panels/panel_base.h"

namespace torvane {

/// The rules, a page at a time.
class PanelHelp : public PanelBase {
 public:
  /// The next opening shows the page last seen.
  static inline AppLocal<int> tipIndex;

  void Bind(Binder& bind) override;
  void OnEnter() override;

  void Next() { Turn(1); }
  void Last() { Turn(-1); }

 private:
  void Turn(int pages);
  void ShowTip();
  int LastPage() const { return static_cast<int>(text.size()) - 1; }

  // One of each for every page.
  std::vector<Ref<Node>> text;
  std::vector<Ref<Node>> objItems;
  std::vector<Ref<Node>> pageMarks;
  Ref<Node> lastButton;
  Ref<Node> nextButton;
};

}  // namespace torvane
