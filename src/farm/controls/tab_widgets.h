#pragma once

#include <optional>

#include "engine/core/math.h"
#include "farm/idle_farm_model.h"

namespace torvane {

class Label;

/// The farm's entry on the home screen, with a finger on it until it is first tapped.
class IdleFarmItem : public Component {
 public:
  static constexpr int openLevel = IdleFarmModel::OpenLevel;
  static constexpr int kRainLevel = openLevel + 5;
  static constexpr int kBoosterShopLevel = openLevel + 6;

  static bool HasShowTips();
  static void SetHasShowTips(bool value);

  void Bind(Binder& bind) override;
  void OnWake() override;
  void OnEnable() override { RefreshContent(); }

  void RefreshContent();
  void OnButtonOpenFarmTaped();

 private:
  Ref<Node> objTips;
  Ref<Node> objFinger;
  Ref<Node> objSeeds;
};

/// Shows the farm's store and shovel once the player has come far enough for them.
class IFBottoms : public Component {
 public:
  void Bind(Binder& bind) override;
  void OnEnable() override;
  void OnDisable() override;

  void RefreshContent();

 private:
  Routine RefreshSoon();

  Ref<Node> objUpgrade;
  Ref<Node> objStore;
};

/// Stretches a picture that was laid out for 720 x 1280 over the actual screen, again when that changes.
class SetGrassScale : public Component {
 public:
  void OnStart() override;
  void ShowScale();

 private:
  void OnLayout() override;
  Vec2 ScreenSize() const;

  /// The layout's own scale, and the screen it was last stretched over; none before the first stretch.
  Vec2 laidOutScale{1};
  std::optional<Vec2> stretchedOver;
};

/// The farm's way to the next level. It only chooses the level; the layout's next handler starts it.
class PlayCurrentItem : public Component {
 public:
  void Bind(Binder& bind) override;
  void OnEnable() override;
  void OnStart() override;

  void RefreshContent();
  void OnButtonPlayTaped();

 private:
  Ref<Label> textLevelNumber;
};

/// Lets an effect among the lands reach beyond the edges of their list.
class Unclipped : public Component {
 public:
  void OnArrange(DrawScope& scope) override;
};

}  // namespace torvane
