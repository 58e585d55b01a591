/*
 * Shows the number of lives, or the unlimited sign in its place, with a countdown below, and
 * drives the model's clock. The repeating call from OnStart redraws the counter, and the one
 * instance held in timekeeper then passes a second to LivesModel. Drawing comes before the tick,
 * so the labels show the state as it was before that second.
 */
#include "economy/lives/top_lives_item.h"

#include "economy/lives/lives_model.h"
#include "engine/scene/binder.h"
#include "engine/ui/label.h"
#include "frame/shortcuts.h"
#include "frame/utility.h"
#include "localization/main_text_ids.h"

namespace torvane {
namespace {

/// Unlimited time below this many seconds reads as minutes and seconds.
constexpr int kShortUnlimitedTime = 1440;

// The order of the tests sets the priority: unlimited time, then full lives, then the wait for the
// next life. 1440 seconds left uses GetTimeSting, 1439 uses GetWatchStringShort, and 0 falls
// through to the ordinary lives.
std::string CountdownText(const LivesModel& model) {
  const int unlimited = model.GetUnlimitedLeftTime();
  if (unlimited >= kShortUnlimitedTime) return Utility::GetTimeSting(unlimited);
  if (unlimited > 0) return Utility::GetWatchStringShort(unlimited);
  if (model.CurrentLives() == model.MaxLives()) return MainText(main_text::kFull);
  return Utility::GetTimeShortSting(model.SecondsToNextLife());
}

}  // namespace

TORVANE_COMPONENT(TopLivesItem);

void TopLivesItem::Bind(Binder& bind) {
  bind.Field("textLivesCount", textLivesCount)
      .Field("textUnlimited", textUnlimited)
      .Field("textCountDown", textCountDown);
  bind.Handler("OnButtonLivesTaped", &TopLivesItem::OnButtonLivesTaped);
}

void TopLivesItem::OnStart() {
  RefreshContent();
  Every(1, 1, [this] { RefreshContent(); });
}

void TopLivesItem::RefreshContent() {
  LivesModel& model = LivesModel::Instance();
  const bool unlimited = model.GetUnlimitedLeftTime() > 0;
  textUnlimited->SetActive(unlimited);
  textLivesCount->SetActive(!unlimited);
  textLivesCount->SetText(model.CurrentLives());
  textCountDown->SetText(CountdownText(model));

  // The first counter to refresh while the place is empty takes it. A call by that counter always
  // advances the model by a second, the one in OnStart included, so this method is no harmless
  // redraw.
  if (!*timekeeper) timekeeper = this;
  if (timekeeper->Get() == this) model.TimePassOneSeconds();
}

void TopLivesItem::OnButtonLivesTaped() {
  PlayClick();
  EnterPanel(PanelType::LivesShop);
}

}  // namespace torvane
