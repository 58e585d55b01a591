#pragma once

#include "engine/scene/component.h"

namespace torvane {

class Skeleton;

/// A treasure box beside the path. Its first child shows while it looks open.
class LevelBox : public Component {
 public:
  void Bind(Binder& bind) override;
  void OnEnable() override { ShowBox(); }
  void OnStart() override;

  void ShowBox();
  /// True the first time that the player is found past its level, which makes it the current box.
  bool ShowState();
  void ShowBoxPanel();

 private:
  /// Collected, or passed over for a later one.
  bool IsSpent() const;

  int index = 0;
  int levelIndex = 0;
  Ref<Skeleton> ani;
  Ref<Skeleton> ani1;
};

}  // namespace torvane
