#pragma once

#include <vector>

#include "engine/core/math.h"
#include "frame/panels/panel.h"

namespace torvane {

class Image;

/// A panel of PanelManager. Its root's image dims the screen and its first child is the body.
class PanelBase : public Panel {
 public:
  /// Binds `particle`, and the handlers Exit (which is Close) and OnCloseButtonTaped.
  void Bind(Binder& bind) override;

  /// Once, when the manager has made the panel.
  virtual void GetData();
  virtual void OnEnter();
  virtual void OnExit();
  /// Another panel has covered this one.
  virtual void OnPause();
  virtual void OnResume();
  virtual void OnLoadScene() { SetActive(false); }
  virtual bool ClosesOnBack() const { return true; }

  /// Takes this panel off the stack, wherever it lies. Does nothing if it is not there.
  void Close();
  /// The same with a click.
  void OnCloseButtonTaped();
  void ShowParticle();

 protected:
  static constexpr float kMaskInTime = 0.2f;

  void FadeMaskIn(float seconds = kMaskInTime);
  /// The last step of an exit. It does nothing if the panel has been entered again meanwhile.
  void Hide();

  Ref<Image> mask;
  Ref<Node> panel;
  /// Hidden while the panel is covered.
  std::vector<Ref<Node>> particle;

 private:
  friend class PanelManager;

  void CloseByItself() override { Close(); }
  void PrepareToEnter();
  void CancelExit();

  Vec3 bodyPosition{0};
  Vec3 bodyScale{1};
  PendingCall pendingParticles;
};

}  // namespace torvane
