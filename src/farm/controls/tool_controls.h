#pragma once

#include "engine/scene/component.h"

namespace torvane {

class Label;

/// The button that sends a sickle over the opened lands; each harvests itself as it is touched.
class SickleItem : public Component {
 public:
  void Bind(Binder& bind) override;
  void OnEnable() override;
  void OnDisable() override;

  void RefreshContent();
  void CountChanged();
  void OnButtonTaped();

 private:
  Ref<Label> textCount;
  /// Its first children are the path's points, one for each land.
  Ref<Node> harvetPath;
};

/// Switches the lands between producing and their upgrades.
class ShovelItem : public Component {
 public:
  void Bind(Binder& bind) override;
  void OnEnable() override;
  void OnDisable() override;

  void RefreshContent();
  void OnButtonTaped();

 private:
  Ref<Node> imageCheck;
};

/// The farm's gold-card counter.
class PickItem : public Component {
 public:
  void Bind(Binder& bind) override;
  void OnEnable() override;
  void OnDisable() override;

  void RefreshContent();
  void CountChanged();

 private:
  Ref<Label> textCount;
};

/// Cycles an upgrade through 1, 10 and as many levels as the seeds allow.
class UpgradeTimes : public Component {
 public:
  void Bind(Binder& bind) override;
  void OnStart() override;

  void RefreshContent();
  void OnButtonTaped();

 private:
  Ref<Label> textSteps;
};

}  // namespace torvane
