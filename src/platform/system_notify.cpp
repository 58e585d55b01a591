/*
 * Connects the platform side's named answers to methods and keeps the two availability flags, for
 * videos and for the offerwall. Each status answer updates its flag first and then raises a
 * signal, so that listeners read the new state.
 */
#include "platform/system_notify.h"

#include "engine/core/text.h"
#include "engine/scene/binder.h"
#include "frame/state/data_manager.h"

namespace torvane {

TORVANE_COMPONENT(SystemNotify);

void SystemNotify::Bind(Binder& bind) {
  bind.Handler("NotifyItemBought", &SystemNotify::NotifyItemBought);
  bind.Handler("NotifyVideoWatched", &SystemNotify::NotifyVideoWatched);
  bind.Handler("NotifyShareCompleted", &SystemNotify::NotifyShareCompleted);
  bind.Handler("NotifyOfferwallCoinsGot", &SystemNotify::NotifyOfferwallCoinsGot);
  bind.Handler("NotifyShowOurBigAd", &SystemNotify::NotifyShowOurBigAd);
  bind.Handler("NotifyVideoReady", &SystemNotify::NotifyVideoReady);
  bind.Handler("NotifyOfferwallStatus", &SystemNotify::NotifyOfferwallStatus);
}

void SystemNotify::OnWake() {
  MonoSingleton::OnWake();
  VideoStatusChanged();
  DataManager::OnOnlineDataGet->Listen(this, &SystemNotify::VideoStatusChanged);
}

void SystemNotify::NotifyVideoReady(std::string_view text) {
  // Empty text keeps the flag but still raises the signal. "1" makes it true and any other number
  // false; text that is no number changes nothing and raises nothing.
  if (!text.empty()) {
    const auto value = ParseNumber<int>(text);
    if (!value) return;
    isVideoReady = *value == 1;
  }
  VideoStatusChanged();
}

void SystemNotify::NotifyOfferwallStatus(std::string_view text) {
  isOfferwallsReady = text == "1";
  OnOfferWall->Raise();
}

void SystemNotify::VideoStatusChanged() {
  actionVideoStatusChanged->Raise();
}

}  // namespace torvane
