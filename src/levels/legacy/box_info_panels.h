#pragma once

#include <string>
#include <vector>

#include "engine/core/app_local.h"
#include "frame/panels/panel_base.h"

namespace torvane {

class Label;

/// Says how far off a box of the path map still is.
class PanelBoxInfo : public PanelBase {
 public:
  /// The level at which the box sits.
  static inline AppLocal<int> levelIndex;

  void Bind(Binder& bind) override;
  void OnEnter() override;
  void Play();

 private:
  void ShowInfo();
  void ShowText();

  Ref<Label> sliderText;
  Ref<Image> sliderImage;
  Ref<Label> desText;
  /// For most languages, and for Hindi.
  std::vector<std::string> font;
  int nowLevel = 1;
};

/// Offers a box once more for a video. No PanelType names it.
class PanelBoxAgain : public PanelBase {
 public:
  enum BoxType { kPathBox, kStarBonusBox };

  static inline AppLocal<int> boxType;
  /// Whether a video was ready when the last box was claimed.
  static inline AppLocal<bool> openBoxAgain;

  void Bind(Binder& bind) override;
  void OnEnter() override;
  void WatchVideo();

 private:
  Ref<Image> boxImage;
  std::vector<std::string> boxSprite;
};

}  // namespace torvane
