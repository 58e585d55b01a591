/*
 * Shows a marker on an unlocked tool until its saved flag is set. Unlock signals refresh the
 * marker while the component is enabled, and a tap or a disable finishes it for good.
 */
#include "economy/tools/booster_guide.h"

#include "engine/scene/binder.h"
#include "frame/state/data_manager.h"
#include "frame/state/saved_int.h"

namespace torvane {
namespace {

// The tool's index is added to the key, so each tool's marker ends on its own.
const SavedInt kGuideFinish("guide_finish_");

}  // namespace

TORVANE_COMPONENT(BoosterGuide);

void BoosterGuide::Bind(Binder& bind) {
  bind.Field("index", index).Field("objContent", objContent);
  bind.Handler("OnButtonTaped", &BoosterGuide::OnButtonTaped);
}

void BoosterGuide::OnEnable() {
  DataManager::actionToolUnlock->Listen(this, &BoosterGuide::RefreshContent);
  RefreshContent();
}

void BoosterGuide::OnDisable() {
  DataManager::actionToolUnlock->Forget(this);
  // A tool that is still locked has shown no marker yet, so its flag is left unset for the later
  // unlock.
  if (!DataManager::IsToolLocked(index)) SetGuideFinish(true);
}

bool BoosterGuide::IsGuideFinish() const {
  return kGuideFinish[index].IsSet();
}

void BoosterGuide::SetGuideFinish(bool value) {
  kGuideFinish[index].SetFlag(value);
}

void BoosterGuide::RefreshContent() {
  objContent->SetActive(!DataManager::IsToolLocked(index) && !IsGuideFinish());
}

void BoosterGuide::OnButtonTaped() {
  SetGuideFinish(true);
  RefreshContent();
}

}  // namespace torvane
