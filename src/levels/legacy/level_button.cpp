/*
 * Draws one level's button, opens that level's panel and plays the arrival of its stars.
 * ShowButtonState sets the look from levelIndex and the saved progress, so levelIndex must be set
 * first. CollectStar is a routine of its own: it brings up the earned stars one by one, then has
 * StarFlyAni send those not yet collected to a given place.
 */
#include "levels/legacy/level_button.h"

#include <algorithm>

#include "cardscreen/panels/panel_level.h"
#include "engine/animation/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "frame/shortcuts.h"
#include "frame/state/data_manager.h"
#include "levels/level_data_manager.h"

namespace torvane {
namespace {

constexpr int kStars = 3;
constexpr Vec3 starPos[kStars] = {{-41.2f, 3.1f, 0}, {0, -7.56f, 0}, {42.8f, 3.1f, 0}};
constexpr float kStarScale[kStars] = {0.21f, 0.25f, 0.21f};
constexpr float kShowTime = 0.3f;

}  // namespace

TORVANE_COMPONENT(LevelButton);

void LevelButton::Bind(Binder& bind) {
  bind.Field("levelIndexText", levelIndexText).Field("levelButtonImage", levelButtonImage);
  bind.Field("levelButtonSprite", levelButtonSprite).Field("levelButtonStar", levelButtonStar);
  bind.Field("flyingStarTemplate", flyingStarTemplate).Field("outlines", color);
  bind.Handler("ShowLevelPanel", &LevelButton::ShowLevelPanel);
}

void LevelButton::ShowButtonState() {
  // Numbers outside 1 to stageMax hide the button.
  SetActive(levelIndex >= 1 && levelIndex <= DataManager::stageMax);
  levelIndexText->SetText(levelIndex);
  ShowButtonState(levelIndex <= LevelDataManager::Instance().OpenLevelsCount());
  const int stars = DataManager::GetStageStars(levelIndex);
  for (int i = 0; i < kStars; ++i) levelButtonStar.at(i)->SetActive(i < stars);
}

void LevelButton::ShowButtonState(bool isOpen) {
  const bool hard = IsHardLevel(levelIndex);
  GetNode().Need<Button>().SetInteractable(isOpen);
  levelButtonImage->SetSprite(levelButtonSprite.at(hard ? 1 : 0));
  levelButtonImage->SetGrey(!isOpen);
  levelButtonImage->SetNativeSize();
  // Four colours are needed: 0 closed, 1 open, 2 hard and closed, 3 hard and open.
  levelIndexText->SetOutline(color.at((isOpen ? 1 : 0) + (hard ? 2 : 0)));
}

void LevelButton::ShowLevelPanel() {
  LevelDataManager::Instance().SetCurrentLevel(levelIndex);
  PanelLevel::OpenForCurrentLevel();
}

Routine LevelButton::CollectStar(Vec3 pos) {
  // Clamped because it bounds the indexes into the star tables.
  const int stars = std::clamp(DataManager::GetStageStars(levelIndex), 0, kStars);
  for (const auto& star : levelButtonStar) {
    // All stars are switched on at scale 0, so the unearned ones stay invisible.
    star->SetActive(true);
    star->SetLocalScale(0);
    star->SetLocalPosition({0, 50, 0});
  }
  co_await Seconds(0.2f);

  for (int i = 0; i < stars; ++i) {
    // The last star comes first: of three, the third starts at once, the second after 0.3 s and
    // the first after 0.6 s.
    const float delay = (stars - 1 - i) * kShowTime;
    tween::Scale(levelButtonStar[i], kStarScale[i], kShowTime / 2).Delay(delay);
    tween::MoveLocal(levelButtonStar[i], starPos[i], kShowTime)
        .Delay(delay)
        .Eased(Ease::OutBack)
        .OnStart(this, [] { PlaySound(SoundName::LevelShowStar); });
  }
  // For three stars this is 1 s, just past the 0.9 s that they take.
  co_await Seconds(0.1f + stars * kShowTime);

  for (int i = stars - 1; i >= 0; --i) {
    // Stars already collected are passed over without a pause.
    if (DataManager::GetStarCollectState(levelIndex, i)) continue;
    StarFlyAni(i, pos);
    co_await Seconds(kShowTime);
  }
  // The last star lands 0.7 s after it sets off, of which the loop has waited 0.3 s.
  co_await Seconds(1);
}

void LevelButton::StarFlyAni(int index, Vec3 pos) {
  // Marked before the flight, so a further CollectStar doesn't send it again; the bonus count
  // rises on landing.
  DataManager::SetStarCollectState(levelIndex, index, true);
  Node& star = Instantiate(flyingStarTemplate, *levelButtonStar.at(index));
  tween::Scale(star, 2.5f, 0.25f);
  // Shrinks from 0.55 s to 0.8 s, passing the landing at 0.7 s, and the node goes as it ends.
  tween::Scale(star, 0.5f, 0.25f).Delay(0.55f);
  tween::MoveLocal(star, {-50, -50, 0}, 0.2f);
  tween::Move(star, pos, 0.5f).Delay(0.2f).Eased(Ease::InQuad).Then(this, [index] {
    DataManager::ChangeStarBonusStarCount(1);
    PlaySound(SoundName::LevelStarCollect1 + index);
  });
  star.Destroy(0.8f);
}

}  // namespace torvane
