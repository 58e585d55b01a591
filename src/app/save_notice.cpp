/*
 * Tells the player about trouble with the save through two banners and two dialogs. On start, the
 * settings store's account of the loaded save decides whether the first banner shows and with
 * which text. After that, each frame compares the store's commit failure with the component's own
 * flag to show, hide or bring back the second banner. The dialogs open from static functions,
 * which need no instance of the component.
 */
#include "app/save_notice.h"

#include "engine/animation/tween.h"
#include "engine/app.h"
#include "engine/scene/binder.h"
#include "engine/storage/settings_store.h"
#include "engine/time/frame_time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "host/host_dialog.h"
#include "localization/multi_language.h"
#include "localization/phrase.h"

namespace torvane {
namespace {

/// Where the banners stand: the first below the top bar, the second below the first while that shows.
constexpr float kFirstY = -166;
constexpr float kSecondY = -296;

}  // namespace

TORVANE_COMPONENT(SaveNotice);

void SaveNotice::Bind(Binder& bind) {
  bind.Field("banner", banner)
      .Field("fading", fading)
      .Field("message", message)
      .Field("failingBanner", failingBanner)
      .Field("failingMessage", failingMessage)
      .Handler("Dismiss", &SaveNotice::Dismiss)
      .Handler("DismissFailing", &SaveNotice::DismissFailing);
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
  // The divisions round down: 119 minutes make 1 hour, which is below two, so the text still says
  // 119 minutes. In the same way 47 hours stay hours, and 48 become 2 days.
  const auto hours = minutes / 60;
  if (minutes < 2) return Phrase("save_restored_now");
  if (hours < 2) return Phrase("save_restored_minutes", minutes);
  if (hours < 48) return Phrase("save_restored_hours", hours);
  return Phrase("save_restored_days", hours / 24);
}

std::string SaveNotice::UnusableText(const SaveUnusable& trouble) {
  using enum SaveUnusable::Reason;
  const char* key = "save_unusable_other";
  switch (trouble.reason) {
    case folderNotMade: key = "save_unusable_folder_not_made"; break;
    case folderNotWritable: key = "save_unusable_folder_not_writable"; break;
    case inUse: key = "save_unusable_in_use"; break;
    case notReadable: key = "save_unusable_not_readable"; break;
    case notWritable: key = "save_unusable_not_writable"; break;
    case copyNotReadable: key = "save_unusable_copy_not_readable"; break;
    case other: key = "save_unusable_other"; break;
  }
  // What else went wrong is told as it was found, file and all.
  return Phrase(key, trouble.reason == other ? std::string(trouble.what()) : trouble.place);
}

void SaveNotice::TellUnusable(const SaveUnusable& trouble) {
  HostDialog::Open("SaveUnusable", [] { App::Current().RequestQuit(); }).SetDetail(UnusableText(trouble));
}

Ref<HostDialog> SaveNotice::AskBeforeLosing(std::function<void()> onLeave) {
  return HostDialog::Open("SaveLosing", std::move(onLeave));
}

void SaveNotice::OnFrame() {
  // True only in a frame where saving starts or stops failing, so the text and font are set once
  // per failure, not in every frame. The branch below adds up the time away only while saving
  // fails and the banner is hidden, because its condition stops at the first test that does not
  // hold.
  if (failing != !Settings().CommitFailure().empty()) {
    failing = !failing;
    failingAway = 0;
    if (failing) {
      failingMessage->SetText(Phrase("save_failing"));
      MultiLanguage::SetFont(*failingMessage);
    }
    failingBanner->SetActive(failing);
  } else if (failing && !failingBanner->IsActive() && (failingAway += FrameTime()) >= kShownSeconds) {
    failingAway = 0;
    failingBanner->SetActive(true);
  }
  // Placed anew in every frame, since the first banner can come or go at any time and the second
  // moves up or down with it.
  failingBanner->SetAnchoredPosition({0, banner->IsActive() ? kSecondY : kFirstY});
}

void SaveNotice::Show(const std::string& text) {
  message->SetText(text);
  MultiLanguage::SetFont(*message);
  // A fade left from an earlier notice would go on to dim the new text and hide its banner, so it
  // ends before the alpha is restored.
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

void SaveNotice::DismissFailing() {
  failingAway = 0;
  failingBanner->SetActive(false);
}

}  // namespace torvane
