#pragma once

#include "engine/core/app_local.h"
#include "frame/panels/ui_base_panel.h"

namespace torvane {

class Image;

/// The full-screen promotion. On the way out of the game it stands in for the exit dialog.
class UIBigAd : public UIBasePanel {
 public:
  static inline AppLocal<bool> isShowExitButton;

  /// Whether it opened. Without the exit button, only every third attempt does.
  static bool TryToShow(bool isShowExit);

  void Bind(Binder& bind) override;
  void OnEnter() override;
  void OnButtonDownloadTaped();
  void OnButtonExitTaped();

 private:
  void OnFrame() override;

  static inline AppLocal<int> trySHowTimes;

  Ref<Image> imageAd;
  Ref<Image> imageAd1;
  Ref<Node> objWithButtons;
  Ref<Node> objFull;
  Ref<Node> buttonExit;
  Ref<Node> buttonCancel;
};

/// A picture of another game shortly after launch, if one is there by then.
class StartAd : public MonoSingleton<StartAd> {
 public:
  void Bind(Binder& bind) override;
  void OnStart() override;
  void CheckShow();
  bool IsShow() const;
  void OnButtonAdTaped();
  void OnButtonPlayGameTaped();

 private:
  static inline AppLocal<bool> canShowAd{[] { return true; }};

  Ref<Image> rawImage;
  /// The picture with its frame and mask.
  Ref<Node> objContent;
};

}  // namespace torvane
