#pragma once

#include "engine/scene/component.h"
#include "frame/panels/ui_base_panel.h"

namespace torvane {

class Label;
class Skeleton;

/// The level chest on the home screen.
class LevelChestItem : public Component {
 public:
  void Bind(Binder& bind) override;
  void OnEnable() override { RefreshContent(); }
  void OnStart() override;

  void OnButtonChestInfoTaped();
  void OnButtonChestOpenTaped();

 private:
  void RefreshContent();

  Ref<Label> textTargetLevel;
  Ref<Node> objOpen;
  Ref<Skeleton> saChest;
};

/// Says at which level the next chest comes.
class UILevelChestInfo : public UIBasePanel {
 public:
  void Bind(Binder& bind) override;
  void OnEnter() override;

 private:
  Ref<Label> textContent;
};

}  // namespace torvane
