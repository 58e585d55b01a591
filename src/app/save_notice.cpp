#include "app/save_notice.h"

#include "engine/animation/tween.h"
#include "engine/app.h"
#include "engine/scene/binder.h"
#include "engine/storage/settings_store.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "localization/multi_language.h"
#include "localization/phrase.h"

namespace torvane {

TORVANE_COMPONENT(SaveNotice);

void SaveNotice::Bind(Binder& bind) {
  bind.Field("banner", banner)
      .Field("fading", fading)
      .Field("message", message)
      .Handler("Dismiss", &SaveNotice::Dismiss);
}

void SaveNotice::OnStart() {
  const SettingsStore& store = Settings();
  if (const auto age = store.RestoredAge()) {
    Show(RestoredText(*age));
  } else if (!store.DamagedFile().empty()) {
    Show(Phrase("save_damaged"));
  }
}

std::string SaveNotice::RestoredText(std::chrono::seconds age) {
  // Each unit is counted from two, so that its words are plural in every number shown.
  const auto minutes = std::chrono::duration_cast<std::chrono::minutes>(age).count();
  const auto hours = minutes / 60;
  if (minutes < 2) return Phrase("save_restored_now");
  if (hours < 2) return Phrase("save_restored_minutes", minutes);
  if (hours < 48) return Phrase("save_restored_hours", hours);
  return Phrase("save_restored_days", hours / 24);
}

void SaveNotice::OnFrame() {
  if (failing == !Settings().CommitFailure().empty()) return;
  failing = !failing;
  if (failing) {
    Show(Phrase("save_failing"));
  } else {
    Dismiss();
  }
}

void SaveNotice::Show(const std::string& text) {
  message->SetText(text);
  MultiLanguage::SetFont(*message);
  tween::Kill(fading);
  fading->SetAlpha(1);
  banner->SetActive(true);
  constexpr float kFadeSeconds = 0.4f;
  tween::Fade(fading, 0, kFadeSeconds).Delay(kShownSeconds).ThenHide(banner);
}

void SaveNotice::Dismiss() {
  tween::Kill(fading);
  banner->SetActive(false);
}

}  // namespace torvane
