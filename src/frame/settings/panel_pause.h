#pragma once

#include "engine/core/app_local.h"
#include "engine/core/enum.h"
#include "frame/panels/panel_base.h"

namespace torvane {

/// Where the settings were opened: on the home screen or during a level.
TORVANE_ENUM(SettingType, Level, Game);

/// The settings, which during a level are also the pause panel.
class PanelPause : public PanelBase {
 public:
  static inline AppLocal<SettingType> type;

  static void Open(SettingType from);

  void Bind(Binder& bind) override;
  void GetData() override;
  void OnEnter() override;
  void OnExit() override;

  void ChangeMusicVolume();
  void ChangeSoundVolume();
  void HelpHints();
  void Language();
  void OnButtonRateUpTaped();
  void OnButtonShareTaped();
  void ShowCloseAdsPanel();
  void OnButtonExitTaped();

 private:
  void ShowSwitch();
  void ShowLanguage();

  Vec3 panelOriginalPos{0};
  Ref<Image> languageImag;
  Ref<Node> musicOff;
  Ref<Node> soundOff;
};

}  // namespace torvane
