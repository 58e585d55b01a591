/*
 * Spawns the short effects of the card table. A method places a copy of a bound layout under this
 * node at a world position and starts its tweens. The score, hammer and sweep effects also
 * schedule their own removal, so callers keep no handle to them. Picked cards get one of two score
 * looks, depending on the game manager's blue card value.
 */
#include "cardscreen/effects/effect_manager.h"

#include "cardscreen/effects/score_digits.h"
#include "cardtable/game_manager.h"
#include "engine/animation/tween.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"

namespace torvane {

TORVANE_COMPONENT(EffectManager);

void EffectManager::Bind(Binder& bind) {
  bind.Field("imageNumberTemplate", imageNumberTemplate).Field("scoreBlueTemplate", scoreBlueTemplate);
  bind.Field("tool2AniTemplate", tool2AniTemplate).Field("jokerLightTemplate", jokerLightTemplate);
  bind.Field("levelTool1Template", levelTool1Template).Field("passGameHandEffect", passGameHandEffect);
  bind.Field("tool2LightEffect", tool2LightEffect).Field("goldAddEffect", goldAddEffect);
}

Node& EffectManager::Place(std::string_view layout, Vec3 pos) {
  Node& effect = Instantiate(layout, GetNode());
  effect.SetWorldPosition(pos);
  return effect;
}

void EffectManager::ShowPickCardScoreEffect(int scoreValue, Vec3 pos, float moveDis, float time) {
  if (GameManager::Instance().currentBlueCard <= 0)
    return ShowPlainScore(scoreValue, pos, moveDis, time, Ease::OutQuad);

  Node& pop = Place(scoreBlueTemplate, pos);
  auto& digits = pop.Need<Num_ShowScore>();
  digits.ShowScore(scoreValue, true);
  tween::MoveY(pop, pos.y + moveDis, time);
  // The digits stay opaque for the first half and fade over the second: with a time of 1, from 0.5
  // to 1, when the pop-up is destroyed.
  for (const auto& digit : digits.image) tween::Fade(digit, 0, time / 2).Delay(time / 2);
  pop.Destroy(time);
}

void EffectManager::ShowHandCardScoreEffect(int scoreValue, Vec3 pos, float moveDis, float time) {
  // At an even pace, pop-ups that follow one another in a column keep their distance to the top.
  ShowPlainScore(scoreValue, pos, moveDis, time, Ease::Linear);
}

void EffectManager::ShowPlainScore(int scoreValue, Vec3 pos, float moveDis, float time, Ease ease) {
  Node& pop = Place(imageNumberTemplate, pos);
  pop.SetLocalScale(0.03f);
  auto& digits = pop.Need<ImageNum>();
  digits.SetNumber(scoreValue);
  tween::MoveY(pop, pos.y + moveDis, time).Eased(ease);
  // The cubic ease keeps the digits readable for longer: halfway through the time, only an eighth
  // of the fade is done.
  for (const auto& digit : digits.imageNums) tween::Fade(digit, 0, time).Eased(Ease::InCubic);
  pop.Destroy(time);
}

void EffectManager::ShowTool2AniEffect(Vec3 pos, float time) {
  Node& hammer = Place(tool2AniTemplate, pos + Vec3(3, -2, 0));
  // The jump ends where it starts, so the hammer hops in place beside the target while it turns.
  tween::JumpLocal(hammer, hammer.LocalPosition(), 5, time);
  tween::Turn(hammer, {0, 0, 50}, time).Eased(Ease::InBack);
  hammer.Destroy(time + 0.3f);
}

Routine EffectManager::ShowJokerLightDelay(float time) {
  co_await Seconds(time);
  // The position is read after the wait, so the light appears where the used pile is by then.
  Place(jokerLightTemplate, GameManager::UsedPos() + Vec3(-0.07f, 0, 0));
}

void EffectManager::ShowLevelTool1() {
  Node& sweep = Place(levelTool1Template, {12, -0.64f, 0});
  tween::MoveX(sweep, -15, 1).Eased(Ease::Linear);
  sweep.Destroy(3);
}

}  // namespace torvane
