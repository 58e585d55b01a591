/*
 * Runs a bar of three tabs: it tracks which one has the focus, locks two of them until enough
 * levels are open, and shows or hides two hints. A tap on a tab goes through SlideTo, which fires
 * the animator and moves currentFocus, and then RefreshContent, which redraws the bar from
 * currentFocus, the level count and the saved farm flag. That order matters, because
 * RefreshContent draws whatever focus it finds. The level and video events lead to the same
 * redraw, while settings and leaderboard leave the focus alone.
 */
#include "levels/home/map_bottom_items.h"

#include "engine/animation/animator.h"
#include "engine/scene/binder.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "farm/controls/farm_guide.h"
#include "farm/idle_farm_model.h"
#include "farm/lands/farm_land_items.h"
#include "frame/settings/panel_pause.h"
#include "frame/shortcuts.h"
#include "frame/state/saved_int.h"
#include "levels/level_data_manager.h"
#include "platform/promotion/bottom_ads.h"
#include "platform/system_notify.h"
#include "platform/system_porting.h"

namespace torvane {

namespace {

const SavedInt kFarmIconTaped("farm_icon_taped");

constexpr int kQuestOpenLevel = 2;
constexpr float kSelectedWidth = 187;
constexpr float kNormalWidth = 128;

/// What the animator's triggers call the tabs.
constexpr const char* kTabNames[] = {"flower", "map", "farm"};

}  // namespace

TORVANE_COMPONENT(MapBottomItems);

void MapBottomItems::Bind(Binder& bind) {
  bind.Field("objItemsSelected", objItemsSelected)
      .Field("objItemsNormal", objItemsNormal)
      .Field("animator", animator);
  bind.Field("buttonFlowers", buttonFlowers).Field("buttonFarms", buttonFarms);
  bind.Field("objFarmLock", objFarmLock).Field("objQuestLock", objQuestLock);
  bind.Field("objTipsLeft", objTipsLeft).Field("objTipsIdleSeeds", objTipsIdleSeeds);
  bind.Handler("OnButtonFlowersTaped", &MapBottomItems::OnButtonFlowersTaped);
  bind.Handler("OnButtonHomeTaped", &MapBottomItems::OnButtonHomeTaped);
  bind.Handler("OnButtonFarmTaped", &MapBottomItems::OnButtonFarmTaped);
  bind.Handler("OnButtonSettingTaped", &MapBottomItems::OnButtonSettingTaped);
  bind.Handler("OnButtonLeaderboardTaped", &MapBottomItems::OnButtonLeaderboardTaped);
}

void MapBottomItems::OnEnable() {
  // Set before the redraw, so that each time the bar is enabled it starts on the home tab,
  // whichever had the focus before.
  currentFocus = kHomeTab;
  RefreshContent();
  After(0.6f, [this] { CheckIdleSeeds(); });
}

void MapBottomItems::CheckIdleSeeds() {
  objTipsIdleSeeds->SetActive(FarmLandItems::Instance().shouldShowIdleSeed);
}

void MapBottomItems::CheckShowIdleSeeds() {
  FarmLandItems::Instance().ShowIdleSeed();
  CheckIdleSeeds();
}

void MapBottomItems::OnStart() {
  // Lets a padlock vanish while the bar is in view, with no tap needed.
  LevelDataManager::Instance().actionOpenLevelChanged.Listen(this, &MapBottomItems::RefreshContent);
  SystemNotify::actionVideoStatusChanged->Listen(this, &MapBottomItems::RefreshContent);
}

bool MapBottomItems::HasFarmTaped() {
  return kFarmIconTaped.IsSet();
}

void MapBottomItems::OnButtonFlowersTaped() {
  SlideTo(kFarmTab);
  FarmGuide::Instance().CheckGuide();
  After(0.5f, [this] { CheckShowIdleSeeds(); });
  // Saved before the redraw, so that objTipsLeft goes out on this very tap.
  kFarmIconTaped.SetFlag();
  RefreshContent();
  SystemPorting::OnEvent("farm_enter", "");
}

void MapBottomItems::OnButtonHomeTaped() {
  SlideTo(kHomeTab);
  RefreshContent();
}

void MapBottomItems::OnButtonFarmTaped() {
  SlideTo(kQuestTab);
  RefreshContent();
}

void MapBottomItems::OnButtonSettingTaped() {
  PlayClick();
  PanelPause::Open(SettingType::Level);
}

void MapBottomItems::OnButtonLeaderboardTaped() {
  PlayClick();
  SystemPorting::OpenRank();
}

// Tapping the tab that already has the focus clicks but fires no trigger.
void MapBottomItems::SlideTo(Tab tab) {
  PlayClick();
  if (tab == currentFocus) return;
  // Built from the old focus, so currentFocus may change only afterwards: from home to the farm
  // tab gives "map_to_flower".
  animator->SetTrigger(std::string(kTabNames[currentFocus]) + "_to_" + kTabNames[tab]);
  if (BottomAds* ads = BottomAds::TryInstance()) ads->Init();
  currentFocus = tab;
}

void MapBottomItems::RefreshContent() {
  const int reached = LevelDataManager::Instance().OpenLevelsCount();
  // Both limits are inclusive: with 2 levels open the quest tab is already free.
  const bool farmOpen = reached >= IdleFarmModel::OpenLevel;
  const bool questOpen = reached >= kQuestOpenLevel;
  for (const auto& button : buttonFlowers) button->SetInteractable(farmOpen);
  for (const auto& button : buttonFarms) button->SetInteractable(questOpen);
  objFarmLock->SetActive(!farmOpen);
  objQuestLock->SetActive(!questOpen);
  objTipsLeft->SetActive(farmOpen && !HasFarmTaped());

  // Positions in both lists follow the Tab enum, and objItemsNormal must be at least as long as
  // objItemsSelected, or at() throws.
  for (int tab = 0; tab < std::ssize(objItemsSelected); ++tab) {
    const bool selected = tab == currentFocus;
    objItemsSelected[tab]->SetActive(selected);
    objItemsNormal.at(tab)->SetActive(!selected);
    objItemsSelected[tab]->Parent()->SetExtraSize({selected ? kSelectedWidth : kNormalWidth, 0});
  }
}

}  // namespace torvane
