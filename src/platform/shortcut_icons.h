#pragma once

#include "engine/scene/component.h"

namespace torvane {

/// Opens the offerwall, while the platform side has one.
class IconGold : public Component {
 public:
  void Bind(Binder& bind) override;
  void OnStart() override;
  void OnEnable() override { RefreshContent(); }
  void ButtonGold();

 private:
  void RefreshContent();

  Ref<Node> slot;
};

/// Opens the platform's leaderboard, from the tenth level on. The home's bottom bar has a leaderboard button
/// of its own, there from the first level.
class IconRank : public Component {
 public:
  void Bind(Binder& bind) override;
  void OnEnable() override;
  void EnterRank();

 private:
  Ref<Node> slot;
};

}  // namespace torvane
