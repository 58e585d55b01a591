#pragma once

#include <vector>

#include "frame/panels/panel_base.h"

namespace torvane {

/// The language chooser. A tap only moves the mark; nothing is saved until Done.
class PanelLanguage : public PanelBase {
 public:
  void Bind(Binder& bind) override;
  void OnEnter() override;

  /// Marks the current language and has every text refreshed.
  void ShowLanguage();
  /// Takes a button's position in the chooser.
  void Change(int x);
  void Done();

 private:
  void Select(int position);

  std::vector<Ref<Node>> mark;
  /// The marked position.
  int languageIndex = 0;
};

}  // namespace torvane
