#pragma once

#include <vector>

#include "frame/panels/panel_base.h"
#include "frame/panels/ui_base_panel.h"

namespace torvane {

class Image;
class Label;

/// The five entries of the more-games list, for whichever component shows them.
class MoreGamesList {
 public:
  void Bind(Binder& bind);
  /// Counts the untapped entries again and shows them.
  void Show();
  void RefreshContent();
  /// Does nothing while the list is not loaded. `statistics` may be empty.
  void OpenEntry(int index, std::string_view statistics);

 private:
  Ref<Node> objEntries;
  std::vector<Ref<Image>> iconImage;
  std::vector<Ref<Node>> mark;
  std::vector<Ref<Node>> downloadButton;
  Ref<Label> count;
};

class MoreAdContent : public Component {
 public:
  void Bind(Binder& bind) override;
  void OnEnable() override { list.Show(); }
  void OnButtonMoreGamesTaped(int index) { list.OpenEntry(index, "_ad_more_taped"); }

 private:
  MoreGamesList list;
};

class UIMoreGames : public UIBasePanel {
 public:
  void Bind(Binder& bind) override;
  void OnEnter() override;
  void RefreshContent() override { list.RefreshContent(); }
  void OnButtonMoreGamesTaped(int index) { list.OpenEntry(index, ""); }

 private:
  MoreGamesList list;
};

/// Its layout holds a MoreAdContent.
class PanelMoreGame : public PanelBase {};

}  // namespace torvane
