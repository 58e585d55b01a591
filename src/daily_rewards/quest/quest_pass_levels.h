#pragma once

#include "engine/scene/component.h"

namespace torvane {

class Button;
class Image;
class Label;

/// Shows today's quest to pass ten levels, and pays it.
class QuestPassLevels : public Component {
 public:
  void Bind(Binder& bind) override;
  void OnEnable() override;
  void OnDisable() override { CancelAllCalls(); }
  void RefreshContent();

 private:
  void OnButtonCollectTaped();

  Ref<Label> textProgrees;
  Ref<Label> textLeftTime;
  Ref<Image> imageFill;
  Ref<Node> objSlider;
  Ref<Node> objCollect;
  Ref<Button> buttonCollect;
  Ref<Node> objTextCollect;
  Ref<Node> objCheck;
};

}  // namespace torvane
