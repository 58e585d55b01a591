/*
 * Drives two icons that send a request to the platform side when tapped and switch their slot by a
 * condition. IconGold follows isOfferwallsReady and checks it again on each OnOfferWall signal,
 * while IconRank compares the count of open levels.
 */
#include "platform/shortcut_icons.h"

#include "engine/scene/binder.h"
#include "frame/shortcuts.h"
#include "levels/level_data_manager.h"
#include "platform/system_notify.h"
#include "platform/system_porting.h"

namespace torvane {

TORVANE_COMPONENT(IconGold);
TORVANE_COMPONENT(IconRank);

void IconGold::Bind(Binder& bind) {
  bind.Field("slot", slot).Handler("ButtonGold", &IconGold::ButtonGold);
}

void IconGold::OnStart() {
  SystemNotify::OnOfferWall->Listen(this, &IconGold::RefreshContent);
  RefreshContent();
}

void IconGold::RefreshContent() {
  slot->SetActive(SystemNotify::isOfferwallsReady);
}

void IconGold::ButtonGold() {
  SystemPorting::SendMesseageToAndroid(kMessageOfferwall);
}

void IconRank::Bind(Binder& bind) {
  bind.Field("slot", slot).Handler("EnterRank", &IconRank::EnterRank);
}

void IconRank::OnEnable() {
  constexpr int kFirstRankLevel = 10;
  // Tested only on enabling: 9 open levels keep the slot off, and a tenth shows at the next
  // enabling.
  slot->SetActive(LevelDataManager::Instance().OpenLevelsCount() >= kFirstRankLevel);
}

void IconRank::EnterRank() {
  PlayClick();
  SystemPorting::OpenRank();
}

}  // namespace torvane
