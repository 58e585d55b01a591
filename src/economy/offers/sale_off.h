#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace torvane {

class Image;
class Label;

/// A badge that counts down two hours, twice in the life of a player who has never bought anything. Its
/// time passes only while it is enabled.
class SaleOff : public Component {
 public:
  /// Back to two hours. A sale that is over stays over.
  static void RestartCountdown();

  void Bind(Binder& bind) override;
  void OnEnable() override;
  void OnDisable() override { CancelAllCalls(); }

  void Show(bool show);
  void Timer();

 private:
  void Run();

  std::vector<Ref<Label>> timer;
  /// Six digits each, in the two styles. A style's sprites are its name and a digit.
  std::vector<Ref<Image>> timerImage1;
  std::vector<Ref<Image>> timerImage2;
  std::string timer1Sprite;
  std::string timer2Sprite;
  /// All that makes up the badge.
  std::vector<Ref<Node>> effect;
};

}  // namespace torvane
