#pragma once

#include <string>
#include <vector>

#include "frame/panels/ui_base_panel.h"
#include "frame/popups/ui_successfull_type.h"

namespace torvane {

class Label;

/// Shows what the player has won, and goes away by itself. See ShowSuccess.
class UISuccessful : public UIBasePanel {
 public:
  static inline AppLocal<UISuccessfullType> type;
  static inline AppLocal<std::string> title;
  static inline AppLocal<std::string> content;

  void Bind(Binder& bind) override;
  void OnEnter() override;
  void RefreshContent() override;
  void ShowContent(int index);

 private:
  Ref<Label> textTitel;
  Ref<Label> textBottom;
  std::vector<Ref<Node>> ojbContents;
  Ref<Node> objEnterParticle;
};

/// One line of text that dims nothing and goes away by itself. See ShowTip.
class UITips : public UIBasePanel {
 public:
  static inline AppLocal<std::string> content;

  void Bind(Binder& bind) override;
  void OnEnter() override;
  void RefreshContent() override;

 private:
  Ref<Label> textContent;
};

}  // namespace torvane
