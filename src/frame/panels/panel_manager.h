#pragma once

#include <map>
#include <vector>

#include "frame/panels/panel_type.h"
#include "frame/singleton.h"

namespace torvane {

class PanelBase;

/// The older panel framework: a stack of PanelBase panels, each built once. It also answers the Back key.
class PanelManager : public MonoSingleton<PanelManager> {
 public:
  void Bind(Binder& bind) override;

  /// Set the panel's hand-over fields first. One that is already stacked comes to the top and enters again.
  /// Throws, changing nothing, for a type without a layout.
  void EnterPanel(PanelType panelType);
  /// For a panel that no type names. It becomes a child of the manager.
  void EnterPanel(PanelBase& panel);
  /// Closes the top panel, if any. A panel closes itself with PanelBase::Close.
  void ExitPanel();
  void ExitPanel(PanelBase& panel);
  /// Hides every panel at once.
  void OnLoadScene();

  /// Bottom to top.
  const std::vector<Ref<PanelBase>>& PanelStack() const { return panelStack; }
  /// Null while none is open.
  PanelBase* Top() const;
  bool IsOnTop(PanelType panelType) const;
  /// Null until it has been entered once.
  PanelBase* GetPanel(PanelType panelType) const;

 private:
  void OnFrame() override;
  PanelBase& GetOrCreatePanel(PanelType panelType);
  void Adopt(PanelBase& panel);

  std::map<PanelType, Ref<PanelBase>> panelList;
  std::vector<Ref<PanelBase>> panelStack;
};

}  // namespace torvane
