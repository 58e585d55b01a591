#include "app/save_notice.h"

#include "engine/app.h"
#include "engine/scene/binder.h"
#include "engine/storage/settings_store.h"
#include "engine/ui/label.h"
#include "localization/phrase.h"

namespace torvane {

TORVANE_COMPONENT(SaveNotice);

void SaveNotice::Bind(Binder& bind) {
  bind.Field("banner", banner).Field("message", message).Handler("Dismiss", &SaveNotice::Dismiss);
}

void SaveNotice::OnStart() {
  if (!Settings().DamagedFile().empty()) Show("save_damaged");
}

void SaveNotice::OnFrame() {
  if (failing == !Settings().CommitFailure().empty()) return;
  failing = !failing;
  if (failing) {
    Show("save_failing");
  } else {
    Dismiss();
  }
}

void SaveNotice::Show(std::string_view phrase) {
  message->SetText(Phrase(phrase));
  banner->SetActive(true);
}

void SaveNotice::Dismiss() {
  banner->SetActive(false);
}

}  // namespace torvane
