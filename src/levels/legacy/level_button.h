#pragma once

#include <string>
#include <vector>

#include "engine/layout/layout.h"

namespace torvane {

class Image;
class Label;

/// One level on the path map. Its slice renumbers it as the map scrolls.
class LevelButton : public Component {
 public:
  void Bind(Binder& bind) override;

  /// Everything, from the saved state.
  void ShowButtonState();
  void ShowButtonState(bool isOpen);
  void ShowLevelPanel();

  /// The level's stars land on the button; those not yet collected then fly to that point of the world.
  Routine CollectStar(Vec3 pos);
  void StarFlyAni(int index, Vec3 pos);

  int levelIndex = 0;

 private:
  Ref<Label> levelIndexText;
  Ref<Image> levelButtonImage;
  /// Normal and hard.
  std::vector<std::string> levelButtonSprite;
  std::vector<Ref<Node>> levelButtonStar;
  LayoutName flyingStarTemplate;
  /// Of the number's outline: locked, open, locked and hard, open and hard.
  std::vector<Color> color;
};

}  // namespace torvane
