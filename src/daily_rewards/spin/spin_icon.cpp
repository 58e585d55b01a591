/*
 * Keeps the spin event's saved state, one end time for all events and one started flag per
 * milestone, and shows the icon while time is left. PanelSpin writes this state when it starts an
 * event; the icon only polls it.
 */
#include "daily_rewards/spin/spin_icon.h"

#include "engine/scene/binder.h"
#include "engine/ui/label.h"
#include "frame/shortcuts.h"
#include "frame/state/saved_int.h"
#include "frame/utility.h"

namespace torvane {
namespace {

constexpr std::string_view kSpinEndKey = "spin_end";
const SavedInt kSpinOpen("SpinOpen");

}  // namespace

TORVANE_COMPONENT(SpinIcon);

int SpinIcon::GetSpinTime() {
  return Utility::GetLeftTime(kSpinEndKey);
}

void SpinIcon::SetSpinEndTime(int time) {
  // There is a single key, so a new event replaces the end of one still running instead of adding
  // to it.
  Utility::SaveTime(kSpinEndKey, Utility::Now().AddMinutes(time));
}

// The index is the milestone's level, such as 17, not its place in the list.
bool SpinIcon::GetSpinOpen(int index) {
  return kSpinOpen[index].IsSet();
}

void SpinIcon::SetSpinOpen(int index, bool open) {
  kSpinOpen[index].SetFlag(open);
}

void SpinIcon::Bind(Binder& bind) {
  bind.Field("slot", slot).Field("timer", timer).Handler("ShowSpin", &SpinIcon::ShowSpin);
}

void SpinIcon::OnWake() {
  ShowIcon();
  Every(1, 1, [this] { ShowIcon(); });
}

void SpinIcon::ShowIcon() {
  const int left = GetSpinTime();
  slot->SetActive(left > 0);
  timer->SetText(Utility::GetWatchString(static_cast<float>(left)));
}

void SpinIcon::ShowSpin() {
  PlayClick();
  EnterPanel(PanelType::UISpin);
}

}  // namespace torvane
