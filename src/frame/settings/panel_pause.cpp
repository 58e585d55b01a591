/*
 * Runs the settings panel, which slides in and out sideways, flips the saved music and sound
 * switches and leads on to other panels. Open stores where the panel was opened from before
 * entering it, and OnButtonExitTaped later reads that to choose what leaving means. GetData
 * records the panel's resting position, on which both slides rely, so it has to run before
 * OnEnter.
 */
#include "frame/settings/panel_pause.h"

#include "engine/animation/tween.h"
#include "engine/app.h"
#include "engine/scene/binder.h"
#include "engine/storage/settings_store.h"
#include "engine/ui/image.h"
#include "frame/shortcuts.h"
#include "frame/sound/audio_manager.h"
#include "localization/language_choice.h"
#include "localization/multi_language.h"
#include "platform/promotion/ui_big_ad.h"
#include "platform/system_porting.h"

namespace torvane {
namespace {

constexpr float kSlideDistance = 800;
constexpr float kSlideInTime = 0.5f;
constexpr float kSlideOutTime = 0.25f;

// A switch that was never saved reads as 1, so both start out on.
bool IsOff(std::string_view key) {
  return Settings().GetFloat(key, 1) == 0;
}

void Toggle(std::string_view key) {
  Settings().SetFloat(key, IsOff(key) ? 1 : 0);
}

}  // namespace

TORVANE_COMPONENT(PanelPause);

void PanelPause::Open(SettingType from) {
  type = from;
  EnterPanel(PanelType::UISetting);
}

void PanelPause::Bind(Binder& bind) {
  PanelBase::Bind(bind);
  bind.Field("languageImag", languageImag).Field("musicOff", musicOff).Field("soundOff", soundOff);
  bind.Handler("ChangeMusicVolume", &PanelPause::ChangeMusicVolume)
      .Handler("ChangeSoundVolume", &PanelPause::ChangeSoundVolume)
      .Handler("HelpHints", &PanelPause::HelpHints)
      .Handler("Language", &PanelPause::Language)
      .Handler("OnButtonRateUpTaped", &PanelPause::OnButtonRateUpTaped)
      .Handler("OnButtonShareTaped", &PanelPause::OnButtonShareTaped)
      .Handler("ShowCloseAdsPanel", &PanelPause::ShowCloseAdsPanel)
      .Handler("OnButtonExitTaped", &PanelPause::OnButtonExitTaped)
      .Handler("Resume", &PanelPause::Close);
}

void PanelPause::GetData() {
  PanelBase::GetData();
  panelOriginalPos = panel->LocalPosition();
  // The language can change while this panel stays open, so the flag follows the signal as well as
  // being set in OnEnter.
  MultiLanguage::languageChangeAction->Listen(this, &PanelPause::ShowLanguage);
}

void PanelPause::OnEnter() {
  PlaySound(SoundName::PanelEnter);
  ShowSwitch();
  // A slide still under way would otherwise compete with the new one for the panel's position.
  tween::Kill(panel);
  panel->SetLocalPosition({-kSlideDistance, panelOriginalPos.y, panelOriginalPos.z});
  tween::MoveLocalX(panel, panelOriginalPos.x, kSlideInTime).Eased(Ease::InOutQuad);
  SetActive(true);
  ShowLanguage();
}

void PanelPause::OnExit() {
  PlaySound(SoundName::PanelExit);
  tween::Kill(panel);
  // Measured from where the panel is now, so leaving halfway through the slide-in causes no jump.
  // From x = 0 it ends at -800.
  tween::MoveLocalX(panel, panel->LocalPosition().x - kSlideDistance, kSlideOutTime)
      .Eased(Ease::Linear)
      .Then(this, [this] {
        panel->SetLocalPosition(panelOriginalPos);
        Hide();
      });
}

void PanelPause::ShowSwitch() {
  musicOff->SetActive(IsOff(kMusicKey));
  soundOff->SetActive(IsOff(kSoundKey));
}

void PanelPause::ShowLanguage() {
  languageImag->SetSprite(FlagSprite(CurrentGameLanguage()));
}

void PanelPause::ChangeMusicVolume() {
  PlayClick();
  Toggle(kMusicKey);
  // Reads the saved switch, so it has to come after Toggle.
  AudioManager::Instance().ChangeBGMVolume();
  ShowSwitch();
}

void PanelPause::ChangeSoundVolume() {
  Toggle(kSoundKey);
  ShowSwitch();
  // Last, so that it is heard when sound comes on and not when it goes off.
  PlayClick();
}

void PanelPause::HelpHints() {
  PlayClick();
  EnterPanel(PanelType::Help);
}

void PanelPause::Language() {
  PlayClick();
  EnterPanel(PanelType::Language);
}

void PanelPause::OnButtonRateUpTaped() {
  OnCloseButtonTaped();
  EnterPanel(PanelType::UIRateUS);
}

void PanelPause::OnButtonShareTaped() {
  PlayClick();
  SystemPorting::OpenShare();
}

void PanelPause::ShowCloseAdsPanel() {
  PlayClick();
  EnterPanel(PanelType::CloseAds);
}

void PanelPause::OnButtonExitTaped() {
  PlayClick();
  // Game means during a level. From the home screen an ad is tried first, and the exit dialog
  // opens only if TryToShow gives false.
  if (*type == SettingType::Game) {
    Close();
    EnterPanel(PanelType::QuitLevel);
  } else if (!UIBigAd::TryToShow(true)) {
    SystemPorting::OpenExitDialog();
  }
}

}  // namespace torvane
