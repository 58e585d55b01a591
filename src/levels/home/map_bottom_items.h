#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "frame/singleton.h"

namespace torvane {

class Animator;
class Button;

/// The home screen's bottom bar. Its members call the farm tab "flowers" and the quest tab "farm".
class MapBottomItems : public MonoSingleton<MapBottomItems> {
 public:
  enum Tab { kFarmTab, kHomeTab, kQuestTab };

  void Bind(Binder& bind) override;
  void OnEnable() override;
  void OnStart() override;

  void OnButtonFlowersTaped();
  void OnButtonHomeTaped();
  void OnButtonFarmTaped();
  void OnButtonSettingTaped();
  void OnButtonLeaderboardTaped();
  void RefreshContent();

  Tab CurrentFocus() const { return currentFocus; }
  /// Whether the farm tab has ever been opened.
  static bool HasFarmTaped();

 private:
  void SlideTo(Tab tab);
  /// Marks the farm tab while offline seeds wait there.
  void CheckIdleSeeds();
  void CheckShowIdleSeeds();

  std::vector<Ref<Node>> objItemsSelected;
  std::vector<Ref<Node>> objItemsNormal;
  Ref<Animator> animator;
  std::vector<Ref<Button>> buttonFlowers;
  std::vector<Ref<Button>> buttonFarms;
  /// The padlocks on the farm tab and on the quest tab.
  Ref<Node> objFarmLock;
  Ref<Node> objQuestLock;
  Ref<Node> objTipsLeft;
  Ref<Node> objTipsIdleSeeds;
  Tab currentFocus = kHomeTab;
};

}  // namespace torvane
