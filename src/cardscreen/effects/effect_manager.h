#pragma once

#include "engine/animation/ease.h"
#include "engine/core/math.h"
#include "engine/layout/layout.h"
#include "frame/singleton.h"

namespace torvane {

/// Makes the short-lived effects around the cards. Positions are in the world.
class EffectManager : public MonoSingleton<EffectManager> {
 public:
  void Bind(Binder& bind) override;

  /// A score that rises by `moveDis` and fades; blue once a blue card has doubled the points.
  void ShowPickCardScoreEffect(int scoreValue, Vec3 pos, float moveDis, float time);
  void ShowHandCardScoreEffect(int scoreValue, Vec3 pos, float moveDis, float time);
  /// The hammer's swing at the card at `pos`.
  void ShowTool2AniEffect(Vec3 pos, float time);
  Routine ShowJokerLightDelay(float time);
  /// The sweep that turns all cards up.
  void ShowLevelTool1();

  LayoutName passGameHandEffect;
  LayoutName tool2LightEffect;
  /// In interface units.
  LayoutName goldAddEffect;

 private:
  Node& Place(std::string_view layout, Vec3 pos);
  void ShowPlainScore(int scoreValue, Vec3 pos, float moveDis, float time, Ease ease);

  LayoutName imageNumberTemplate;
  LayoutName scoreBlueTemplate;
  LayoutName tool2AniTemplate;
  LayoutName jokerLightTemplate;
  LayoutName levelTool1Template;
};

}  // namespace torvane
