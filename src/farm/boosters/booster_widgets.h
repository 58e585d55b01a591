#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "farm/boosters/booster_data_manager.h"

namespace torvane {

class Button;
class Image;
class Label;

/// One running booster in the shop, with its time left.
class ActiveBoosterItem : public Component {
 public:
  /// The two largest units that are not 0: "3d 4m ", "1m 30s ".
  static std::string TimeText(float seconds);

  void Bind(Binder& bind) override;
  void OnWake() override;

  BOOSTER_TYPE Type() const { return boosterType; }
  void SetType(BOOSTER_TYPE type);
  void RefreshContent();

 private:
  /// By kind.
  std::vector<Sprite> spritesBoosters;
  Ref<Image> imageIcon;
  Ref<Label> textTime;
  BOOSTER_TYPE boosterType = BOOSTER_TYPE::BOOSTER_2X;
};

/// Shows how long the farm's multiplier will stay as it is.
class BoosterLeftTime : public Component {
 public:
  void Bind(Binder& bind) override;
  void OnWake() override;

  /// Seconds until the first running booster ends; 0 if none runs.
  float GetMinBoosterTime() const;
  void RefreshContent();

 private:
  std::vector<Ref<Node>> objsLeftTime;
  Ref<Label> textLeftTime;
  /// The rain counts as a booster.
  bool checkVideo = false;
};

/// The farm's way to the booster shop. A finger points at it until a 2x booster has been used.
class ButtonFarmBooster : public MonoSingleton<ButtonFarmBooster> {
 public:
  void Bind(Binder& bind) override;
  void OnWake() override;

  void RefreshContent();

 private:
  Ref<Button> button;
  Ref<Node> sgFinger;
};

}  // namespace torvane
