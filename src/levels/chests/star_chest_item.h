#pragma once

#include "engine/scene/component.h"

namespace torvane {

class Image;
class Label;
class OnlyOneGuide;
class Skeleton;

/// The star chest on the home screen.
class StarChestItem : public Component {
 public:
  void Bind(Binder& bind) override;
  void OnEnable() override;
  void OnStart() override;

  void OnButtonChestInfoTaped();
  void OnButtonChestOpenTaped();

 private:
  void RefreshContent();
  void StarCountChanged();

  Ref<Label> textCurrentMaxStars;
  Ref<Image> ImageProgress;
  Ref<Node> objOpen;
  Ref<Skeleton> saChest;
  Ref<Node> transformStar;
  Ref<OnlyOneGuide> onlyOneGuide;
};

/// The row of the star chest's preview: a picture of each item that the present chest can pay.
class StarChestPreview : public Component {
 public:
  void OnEnable() override;
};

}  // namespace torvane
