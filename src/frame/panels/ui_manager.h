#pragma once

#include <map>
#include <vector>

#include "engine/core/signal.h"
#include "frame/panels/panel_type.h"
#include "frame/singleton.h"

namespace torvane {

class Image;
class UIBasePanel;

/// The newer panel framework: a stack of UIBasePanel panels behind one shared mask.
class UIManager : public BaseSingleton<UIManager> {
 public:
  static inline AppLocal<Signal<>> actionCheckPopUp;

  /// Set the panel's hand-over fields first. Does nothing for one that is stacked or has no layout.
  void OpenPanel(UIPanelType panelType);
  /// Closes the top panel, or that one, without its animation.
  void ClosePanel();
  void ClosePanel(UIBasePanel& panel);
  /// Closes every panel and destroys all that were built, with their listeners, tweens and calls.
  void CleanUp();

  /// Null until it has been opened once.
  UIBasePanel* GetPanel(UIPanelType panelType) const;
  /// Bottom to top.
  const std::vector<Ref<UIBasePanel>>& PanelStack() const { return panelStack; }
  /// Null while none is open.
  UIBasePanel* Top() const;

 private:
  UIBasePanel* GetOrCreatePanel(UIPanelType panelType);
  void PlaceMask();

  std::map<UIPanelType, Ref<UIBasePanel>> panelDict;
  std::vector<Ref<UIBasePanel>> panelStack;
};

/// The parent of all panels. PanelManager shares its node, so that sibling order alone puts the panel
/// opened last in front, whichever framework opened it.
class UIPanelViews : public MonoSingleton<UIPanelViews> {
 public:
  void Bind(Binder& bind) override;
  void OnStart() override;

  /// Takes down a mask that is left up with no panel on screen.
  void OnButtonPanelMaskTaped();

  Ref<Image> objMask;
};

}  // namespace torvane
