#pragma once

#include "frame/panels/panel.h"
#include "frame/singleton.h"

namespace torvane {

/// A panel of UIManager. Its animator plays "open" and "close", and reports the end of each.
class UIBasePanel : public Panel {
 public:
  /// Binds the handlers OnCloseButtonTaped and Close, and the two animation events.
  void Bind(Binder& bind) override;

  /// On every opening, before OnEnter.
  void Init();

  virtual void OnEnter();
  virtual void OnPause() {}
  virtual void OnResume() {}
  virtual void OnExit();
  /// Takes this panel off the stack and the screen at once, wherever it lies, and gives card taps back.
  virtual void OnCloseAnimationFinshied();
  virtual void OnOpenAnimationFinshied() {}
  virtual void RefreshContent() {}

  /// Plays the close animation.
  void Close();
  /// The same with a click.
  void OnCloseButtonTaped();
  void InactivePanel();

  /// For a subclass that takes one more step after its close.
  bool shouldCheckPopUp = false;

 private:
  friend class UIManager;

  void CloseByItself() override { OnCloseAnimationFinshied(); }
};

/// A panel that code reaches directly, once it has been opened and until UIManager::CleanUp.
template <class T>
using UIPanelSingleton = MonoSingleton<T, UIBasePanel>;

}  // namespace torvane
