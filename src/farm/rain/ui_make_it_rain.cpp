/*
 * Shows either the offer to start the rain or the running countdown, and adds rain time after a
 * video. While the panel is open a one-second timer repeats RefreshContent, which picks texts by
 * the time the model says is left. The panel stores no rain state of its own, so it flips back to
 * the offer by itself when the time runs out.
 */
#include "farm/rain/ui_make_it_rain.h"

#include "engine/scene/binder.h"
#include "engine/ui/label.h"
#include "farm/rain/video_double_model_farm.h"
#include "frame/shortcuts.h"
#include "frame/utility.h"
#include "localization/lang_if.h"
#include "platform/video/rewarded_video.h"

namespace torvane {
namespace {

/// Rows of the farm's text table.
struct Wording {
  int title;
  int button;
  int content;
};

constexpr Wording kDry{18, 20, 21};
constexpr Wording kRaining{22, 23, 28};
constexpr int kFourHoursText = 19;

}  // namespace

TORVANE_COMPONENT(UIMakeItRain);

void UIMakeItRain::Bind(Binder& bind) {
  UIBasePanel::Bind(bind);
  bind.Field("textTitle", textTitle).Field("textTime", textTime).Field("textContent", textContent);
  bind.Field("textButton", textButton).Handler("OnButtonVideoTaped", &UIMakeItRain::OnButtonVideoTaped);
}

void UIMakeItRain::OnEnter() {
  UIBasePanel::OnEnter();
  RefreshContent();
  // Ends a timer left from an earlier entry before its handle is overwritten; otherwise two could
  // tick at once.
  ticking.Cancel();
  ticking = Every(1, 1, [this] { RefreshContent(); });
}

void UIMakeItRain::OnExit() {
  UIBasePanel::OnExit();
  ticking.Cancel();
}

void UIMakeItRain::RefreshContent() {
  const int left = VideoDoubleModelFarm::Instance().GetDoubleLeftTime();
  // With 0 or -1 left the texts are rows 18, 20 and 21, with row 19 in place of the time. With
  // 3600 left they are rows 22, 23 and 28 above a countdown.
  const Wording& wording = left > 0 ? kRaining : kDry;
  textTitle->SetText(LangIF::GetLanguageStringById(wording.title));
  textButton->SetText(LangIF::GetLanguageStringById(wording.button));
  textContent->SetText(LangIF::GetLanguageStringById(wording.content));
  textTime->SetText(left > 0 ? Utility::GetFullTimeSting(static_cast<float>(left))
                             : LangIF::GetLanguageStringById(kFourHoursText));
}

void UIMakeItRain::OnButtonVideoTaped() {
  PlayEffect("button_taped");
  RequestVideo(kVideoRainDouble, "rain_double");
}

void UIMakeItRain::VideoFinished() {
  VideoDoubleModelFarm::Instance().AddDoubleTime();
  // Shows the new time at once instead of at the next tick.
  RefreshContent();
}

}  // namespace torvane
