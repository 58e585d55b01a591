#pragma once

#include "engine/core/app_local.h"
#include "engine/scene/component.h"

namespace torvane {

class Label;

/// The lives counter. Its refresh each second is also what makes lives come back during play.
class TopLivesItem : public Component {
 public:
  void Bind(Binder& bind) override;
  void OnStart() override;

  void RefreshContent();
  void OnButtonLivesTaped();

 private:
  /// Only one counter counts the seconds, so that a second one does not double the pace.
  static inline AppLocal<Ref<TopLivesItem>> timekeeper;

  Ref<Label> textLivesCount;
  Ref<Node> textUnlimited;
  Ref<Label> textCountDown;
};

}  // namespace torvane
