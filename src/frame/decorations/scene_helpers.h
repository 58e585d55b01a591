#pragma once

#include <vector>

#include "engine/core/enum.h"
#include "engine/core/math.h"
#include "engine/ui/image.h"

namespace torvane {

/// Swaps the backdrop on the one squat screen that has its own.
class SetBG : public Component {
 public:
  void Bind(Binder& bind) override;
  void OnStart() override;

 private:
  Ref<Image> bgImage;
  std::vector<Sprite> bgSprite;
};

/// Puts all that is drawn below it on one sorting layer.
class SetLayer : public Component {
 public:
  void Bind(Binder& bind) override;
  void OnStart() override;
  void SetLayerIndex();

 private:
  SortingLayer layerName = SortingLayer::Default;
  int sortingOrder = 0;
};

/// Keeps the width of the world on screens taller than 16:9.
class SetSize : public Component {
 public:
  void OnWake() override;
};

/// Colours its label from top to bottom while it is enabled.
class GradientText : public Component {
 public:
  void Bind(Binder& bind) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Color colorTop{1, 0, 0, 1};
  Color colorBottom{0, 1, 0, 1};
  Color plainColor;
};

/// Shows a hint on the first level only.
class GameGuide : public Component {
 public:
  void Bind(Binder& bind) override;
  void OnEnable() override;

 private:
  Ref<Node> objGuide1;
};

/// Destroys its node some seconds after it starts.
class AutoDestroy : public Component {
 public:
  void Bind(Binder& bind) override;
  void OnStart() override;

 private:
  float deleyDestroyTime = 0;
};

/// For a button that leaves the card table.
class BackLevel : public Component {
 public:
  void Bind(Binder& bind) override;
  void BackToLevelScene();
};

TORVANE_ENUM(AnchorType, Point, Area);

/// Marks a place or an area in a layout.
class Anchor : public Component {
 public:
  void Bind(Binder& bind) override;

 private:
  AnchorType anchorType = AnchorType::Point;
};

/// Notes the control points of a curve in a layout.
class BesselCurve : public Component {
 public:
  void Bind(Binder& bind) override;

 private:
  Vec3 startPos{0};
  Vec3 endPos{0};
  Vec3 tangentPosA{0};
  Vec3 tangentPosB{0};
  int curvePointsCount = 10;
  std::vector<Vec3> curvePoints;
};

/// Lists the pictures of a booster.
class BooterItemImages : public Component {
 public:
  void Bind(Binder& bind) override;

 private:
  std::vector<Ref<Node>> objItems;
};

/// Marks the column of icons at the right edge.
class RightItems : public Component {};

}  // namespace torvane
