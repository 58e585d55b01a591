/*
 * Counts down 24 hours from a start that is saved as separate day, hour, minute and second values,
 * and opens the lives shop from a second widget.
 */
#include "economy/legacy/lives_widgets.h"

#include "engine/scene/binder.h"
#include "engine/ui/label.h"
#include "frame/shortcuts.h"
#include "frame/state/saved_int.h"
#include "frame/utility.h"

namespace torvane {
namespace {

const SavedInt kStart("UnLimitLife_");

}  // namespace

TORVANE_COMPONENT(ShowUnlimitedTime);

void ShowUnlimitedTime::Bind(Binder& bind) {
  bind.Field("time", time);
}

void ShowUnlimitedTime::OnEnable() {
  Every(0, 1, [this] { ShowTimer(); });
}

void ShowUnlimitedTime::ShowTimer() {
  const DateTime now = Utility::Now();
  const auto since = [](std::int64_t value, std::string_view unit) { return value - kStart[unit].Get(); };
  // A single part may be negative, but the sum is right: from day 10, 23:50:00 to day 11, 00:10:00
  // it is 86400 - 82800 - 2400 = 1200 seconds, which leaves 85200.
  const std::int64_t elapsed =
      since(now.DayOfYear(), "Day") * kSecondsPerDay + since(now.Hour(), "Hour") * kSecondsPerHour +
      since(now.Minute(), "Minute") * kSecondsPerMinute + since(now.Second(), "Second");
  time->SetText(Utility::GetWatchString(kSecondsPerDay - elapsed));
  if (elapsed > kSecondsPerDay) SetActive(false);
}

TORVANE_COMPONENT(Strength);

void Strength::Bind(Binder& bind) {
  bind.Handler("ButtonAdd", &Strength::ButtonAdd);
}

void Strength::ButtonAdd() {
  PlayClick();
  EnterPanel(PanelType::LivesShop);
}

}  // namespace torvane
