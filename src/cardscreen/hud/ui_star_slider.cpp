/*
 * Fills a bar with the score and lights the stars that it passes. ShowSlider gives the table its
 * star count at once, then lets the bar run after it. Each step of that run moves the light and
 * checks the stars, and a newly reached star flies in before it is saved for the level.
 */
#include "cardscreen/hud/ui_star_slider.h"

#include "cardtable/game_manager.h"
#include "engine/animation/tween.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "frame/shortcuts.h"
#include "levels/level_data_manager.h"

namespace torvane {
namespace {

constexpr float kStarFlightTime = 1.1f;

/// The score that fills the bar.
float FullScore() {
  // A target of 3000 fills the bar at 10000, so the target itself lies at three tenths.
  return static_cast<float>(GameManager::Instance().targetScore) * 10 / 3;
}

}  // namespace

TORVANE_COMPONENT(UI_StarSlider);

void UI_StarSlider::Bind(Binder& bind) {
  bind.Field("star", star).Field("effect", effect).Field("trial", trial).Field("slider", slider);
  bind.Field("sliderLight", sliderLight).Field("startPos", startPos).Field("endPos", endPos);
}

void UI_StarSlider::OnEnable() {
  sliderLight->SetActive(false);
}

void UI_StarSlider::ResetData() {
  // A fill still running would write over the zero set next.
  tween::Kill(slider);
  slider->SetFillAmount(0);
  ShowLight(0);
  ShowOnly(star, -1);
  ShowOnly(effect, -1);
}

void UI_StarSlider::ShowSlider(int currentSocre) {
  GameManager& table = GameManager::Instance();
  table.currentStarCount = StarsForScore(currentSocre, table.targetScore);

  const float ratio = static_cast<float>(currentSocre) / FullScore();
  // A gap of 0.03 takes 0.3 seconds, and from 0.06 on the time stays at 0.6.
  const float seconds = std::min(std::abs(slider->FillAmount() - ratio) * 10, 0.6f);
  tween::Kill(slider);
  tween::Fill(slider, ratio, seconds).Eased(Ease::Linear).OnUpdate(this, [this] {
    ShowLight(slider->FillAmount());
    ShowStar(slider->FillAmount());
  });
}

void UI_StarSlider::ShowLight(float fillAmount) {
  // Hidden near both ends of the bar.
  sliderLight->SetActive(fillAmount > 0.03f && fillAmount < 0.97f);
  sliderLight->SetLocalPosition(Lerp(startPos->LocalPosition(), endPos->LocalPosition(), fillAmount));
}

void UI_StarSlider::ShowStar(float fillAmount) {
  // By way of the score, so that rounding cannot deny a star whose score was met exactly.
  const int shownScore = static_cast<int>(std::lround(fillAmount * FullScore()));
  const int stars = StarsForScore(shownScore, GameManager::Instance().targetScore);
  // Must come before the loop, which switches the star on and would hide that it is new. If one
  // step passes two stars, only the higher one flies.
  if (stars > 0 && !star[stars - 1]->ActiveSelf()) StartRoutine(StarAni(stars - 1));
  // Also puts stars out when the bar runs back.
  for (int i = 0; i < kMaxStars; ++i) star[i]->SetActive(i < stars);
}

Routine UI_StarSlider::StarAni(int index) {
  // The player may have moved on to the next level by the time the star lands.
  const int level = LevelDataManager::Instance().CurrentLevel();
  star[index]->SetActive(true);
  trial[index]->SetActive(true);
  effect[index]->SetActive(false);

  co_await Seconds(kStarFlightTime);

  PlaySound(SoundName::PlayStar);
  effect[index]->SetActive(true);
  trial[index]->SetActive(false);
  // Stores the count, one more than the index, and only after the flight.
  LevelDataManager::Instance().SetLevelStarCount(level, index + 1);
}

}  // namespace torvane
