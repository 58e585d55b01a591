/*
 * Keeps the rain icon in step with the rain model. RefreshContent derives the whole display from
 * current state, so the arrival of network time, a one-second timer and a tap can all call it
 * alike. A tap also opens the rain panel and retires the pointing finger through a saved flag.
 */
#include "farm/rain/rain_item.h"

#include "engine/scene/binder.h"
#include "engine/ui/label.h"
#include "farm/controls/farm_guide.h"
#include "farm/controls/tab_widgets.h"
#include "farm/rain/video_double_model_farm.h"
#include "frame/shortcuts.h"
#include "frame/state/saved_int.h"
#include "frame/time_manager.h"
#include "frame/utility.h"
#include "levels/level_data_manager.h"

namespace torvane {
namespace {

const SavedInt kTapped("guide_make_it_rain");

}  // namespace

TORVANE_COMPONENT(RainItem);

void RainItem::Bind(Binder& bind) {
  bind.Field("textTime", textTime).Field("gameObjectRain", gameObjectRain);
  bind.Field("gameObjectFinger", gameObjectFinger).Handler("OnButtonTaped", &RainItem::OnButtonTaped);
}

void RainItem::OnWake() {
  TimeManager::notifyNetworkTimeGot->Listen(this, &RainItem::RefreshContent);
  Every(1, 1, [this] { RefreshContent(); });
  RefreshContent();
}

void RainItem::RefreshContent() {
  const auto& rain = VideoDoubleModelFarm::Instance();
  SetActive(FarmGuide::FinishUseShovel() && rain.IsValid() &&
            LevelDataManager::Instance().OpenLevelsCount() >= IdleFarmItem::kRainLevel);
  // Without rain this is 0 or -1, so the tests below ask for more than 0 rather than for a nonzero
  // value.
  const int left = rain.GetDoubleLeftTime();
  textTime->SetActive(left > 0);
  gameObjectRain->SetActive(left > 0);
  if (left > 0) textTime->SetText(Utility::GetFullTimeSting(static_cast<float>(left)));
  gameObjectFinger->SetActive(!kTapped.IsSet());
}

void RainItem::OnButtonTaped() {
  PlayEffect("button_taped");
  OpenPanel(UIPanelType::UIMakeItRain);
  // Set before the refresh, which reads the flag to hide the finger.
  kTapped.SetFlag();
  RefreshContent();
}

}  // namespace torvane
