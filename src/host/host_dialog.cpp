/*
 * Builds a modal dialog from a layout and runs its callback on confirmation. A button, the back
 * action or a filled bar can lead to Confirm, which closes the dialog through Cancel before it
 * makes the call.
 */
#include "host/host_dialog.h"

#include "engine/animation/tween.h"
#include "engine/layout/layout.h"
#include "engine/scene/binder.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/input.h"
#include "engine/ui/label.h"
#include "frame/shortcuts.h"

namespace torvane {

TORVANE_COMPONENT(HostDialog);

HostDialog& HostDialog::Open(std::string_view layout, std::function<void()> onConfirm) {
  auto& dialog = Instantiate<HostDialog>(layout, Scene::Current().Root());
  dialog.onConfirm = std::move(onConfirm);
  return dialog;
}

void HostDialog::Bind(Binder& bind) {
  bind.Optional("detail", detail).Optional("progress", progress);
  bind.Field("seconds", seconds).Field("backConfirms", backConfirms);
  bind.Handler("Confirm", &HostDialog::Confirm).Handler("Cancel", &HostDialog::Cancel);
}

void HostDialog::OnWake() {
  Input::Current().SetModal(this, [this] { backConfirms ? Confirm() : Cancel(); });
  if (progress) tween::Fill(progress, 1, seconds).Eased(Ease::Linear).Then(this, [this] { Confirm(); });
}

// Needs a layout with a `detail` label, which Bind treats as optional.
void HostDialog::SetDetail(std::string_view text) {
  detail->SetText(text);
}

void HostDialog::Confirm() {
  // Taken out first, because Cancel empties onConfirm. As a local it also outlives the node, so
  // the callback runs with the dialog already closed.
  const auto confirmed = std::exchange(onConfirm, {});
  Cancel();
  if (confirmed) confirmed();
}

void HostDialog::Cancel() {
  onConfirm = {};
  PlayClick();
  GetNode().Destroy();
}

}  // namespace torvane
