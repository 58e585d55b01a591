/*
 * Shows booster state that lives in the managers. The two time displays read it again on waking
 * and then through a repeating timer, so no signal is needed when a booster runs out. The shop
 * button has no such timer: it refreshes on waking, when the number of open levels changes, and
 * when the shop calls it after a 2x booster is used.
 */
#include "farm/boosters/booster_widgets.h"

#include "engine/scene/binder.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "farm/boosters/ui_booster.h"
#include "farm/controls/farm_guide.h"
#include "farm/controls/tab_widgets.h"
#include "farm/rain/video_double_model_farm.h"
#include "frame/utility.h"
#include "levels/level_data_manager.h"

namespace torvane {

TORVANE_COMPONENT(ActiveBoosterItem);
TORVANE_COMPONENT(BoosterLeftTime);
TORVANE_COMPONENT(ButtonFarmBooster);

std::string ActiveBoosterItem::TimeText(float seconds) {
  constexpr std::pair<std::int64_t, const char*> kUnits[] = {
      {kSecondsPerDay, "d "}, {kSecondsPerHour, "h "}, {kSecondsPerMinute, "m "}, {1, "s "}};
  auto left = static_cast<std::int64_t>(seconds);
  std::string text;
  int parts = 0;
  for (const auto& [length, suffix] : kUnits) {
    // The count goes up only for units that are not 0. 90061 seconds hold a day, an hour, a minute
    // and a second, and give "1d 1h ". Less than one second gives an empty text.
    if (left >= length && ++parts <= 2) text += std::to_string(left / length) + suffix;
    // Taken even when the unit is not printed, so that the next unit sees only the remainder.
    left %= length;
  }
  return text;
}

void ActiveBoosterItem::Bind(Binder& bind) {
  bind.Field("spritesBoosters", spritesBoosters).Field("imageIcon", imageIcon).Field("textTime", textTime);
}

void ActiveBoosterItem::OnWake() {
  RefreshContent();
  Every(1, 1, [this] { RefreshContent(); });
}

void ActiveBoosterItem::SetType(BOOSTER_TYPE type) {
  boosterType = type;
  RefreshContent();
}

void ActiveBoosterItem::RefreshContent() {
  // The list needs a sprite for each kind that is shown, or at() throws.
  imageIcon->SetSprite(spritesBoosters.at(Index(boosterType)));
  const auto left = static_cast<float>(BoosterDataManager::Instance().GetBoosterLeftTime(boosterType));
  // At 0 the last text stays; UIBooster removes the whole item at its next refresh.
  if (left > 0) textTime->SetText(TimeText(left));
}

void BoosterLeftTime::Bind(Binder& bind) {
  bind.Field("objsLeftTime", objsLeftTime)
      .Field("textLeftTime", textLeftTime)
      .Field("checkVideo", checkVideo);
}

void BoosterLeftTime::OnWake() {
  RefreshContent();
  Every(1, 1, [this] { RefreshContent(); });
}

float BoosterLeftTime::GetMinBoosterTime() const {
  double shortest = 0;
  const auto consider = [&shortest](double left) {
    // A shortest time of 0 stands for none found yet, which works because only times above 0 are
    // considered: 0, 600 and 300 give 300.
    if (left > 0 && (shortest == 0 || left < shortest)) shortest = left;
  };
  for (int kind = 0; kind < kMultiplierKinds; ++kind) {
    consider(BoosterDataManager::Instance().GetBoosterLeftTime(static_cast<BOOSTER_TYPE>(kind)));
  }
  // The rain's double time joins the same search, so it can be the first to end.
  if (checkVideo) consider(VideoDoubleModelFarm::Instance().GetDoubleLeftTime());
  return static_cast<float>(shortest);
}

void BoosterLeftTime::RefreshContent() {
  const float left = GetMinBoosterTime();
  for (const auto& node : objsLeftTime) node->SetActive(left > 0);
  if (left > 0) textLeftTime->SetText(Utility::GetTimeSting(left));
}

void ButtonFarmBooster::Bind(Binder& bind) {
  bind.Field("button", button).Optional("sgFinger", sgFinger);
}

void ButtonFarmBooster::OnWake() {
  MonoSingleton::OnWake();
  // The level count decides whether the shop is open, so the button follows each change of it
  // without a new visit to the scene.
  LevelDataManager::Instance().actionOpenLevelChanged.Listen(this, &ButtonFarmBooster::RefreshContent);
  RefreshContent();
}

void ButtonFarmBooster::RefreshContent() {
  const bool open = LevelDataManager::Instance().OpenLevelsCount() >= IdleFarmItem::kBoosterShopLevel;
  button->SetInteractable(open);
  // The farm guide's finger points alone while one of its steps shows.
  const FarmGuide* guide = FarmGuide::TryInstance();
  const bool guiding = guide && guide->ActiveSelf();
  if (sgFinger) sgFinger->SetActive(open && !UIBooster::HasUsedFreeBoost() && !guiding);
}

}  // namespace torvane
