/*
 * Starts a clock from the device's time, moves it on by frame time, and sets it again when the
 * server's time is parsed. Waking launches the request routine, which retries until a reply is Ok
 * and hands the text to ParseTime; that fixes the offset, sets the clock and raises the signal.
 * The frame step also drives the wheel's one-second tick.
 */
#include "frame/time_manager.h"

#include <fmt/core.h>

#include "daily_rewards/wheels/win_moves_wheel_model.h"
#include "engine/app.h"
#include "engine/core/text.h"
#include "engine/net/fetch.h"
#include "engine/scene/scene.h"
#include "engine/storage/settings_store.h"
#include "engine/time/frame_time.h"
#include "frame/server_time.h"
#include "frame/utility.h"

namespace torvane {
namespace {

constexpr std::string_view kTimeDeltaKey = "phone_net_time_delta";
constexpr float kRetrySeconds = 60;

}  // namespace

void TimeManager::Create() {
  if (*instance) return;
  instance = Scene::Current().Root().AddChild("TimeManager").Add<TimeManager>();
}

TimeManager& TimeManager::Instance() {
  Create();
  return **instance;
}

void TimeManager::OnWake() {
  dateTime = Utility::Now();
  // The flag is shared by all instances, so a second clock starts no second request.
  if (!std::exchange(*hasStart, true)) StartRoutine(RequestServerTime());
}

Routine TimeManager::RequestServerTime() {
  while (true) {
    const WebReply reply = co_await Fetch(std::string(kServerTimePath));
    if (reply.Ok()) {
      ParseTime(reply.body);
      co_return;
    }
    co_await Seconds(kRetrySeconds);
  }
}

void TimeManager::ParseTime(std::string_view data) {
  const auto serverTime = ReadServerTime(data, App::Current().GetServices().clock);
  if (!serverTime) return;
  // The offset is stored only while it is 0. With the device at 12:00:30 and the server at
  // 12:00:00 it becomes 30, and later answers are shifted by the same 30 seconds, wherever the
  // device's clock has been moved since.
  if (PhoneTimeNetTimeDelta() == 0) SetPhoneTimeNetTimeDelta((Utility::Now() - *serverTime).TotalSeconds());
  dateTime = serverTime->AddSeconds(PhoneTimeNetTimeDelta());
  isNetworkTimeReady = true;
  notifyNetworkTimeGot->Raise();
}

double TimeManager::PhoneTimeNetTimeDelta() {
  return ParseNumber<double>(Settings().GetString(kTimeDeltaKey)).value_or(0);
}

void TimeManager::SetPhoneTimeNetTimeDelta(double seconds) {
  Settings().SetString(kTimeDeltaKey, fmt::format("{}", seconds));
}

void TimeManager::SetLeftBuidingDeltaTime(int cash, int buiding) const {
  if (bPause || dateTime.Ticks() == 0) return;
  Utility::SaveTime(fmt::format("left_buiding_time_{}_{}", cash, buiding), dateTime);
}

void TimeManager::OnFrame() {
  dateTime = dateTime.AddSeconds(FrameTime());
  startTime += FrameTime();
  const auto seconds = static_cast<int>(startTime + kTimeSlack);
  // The tick comes when the whole second changes, at most once a frame.
  if (std::exchange(lastSeconds, seconds) != seconds) WinMovesWheelModel::Instance().TimePassOneSeconds();
}

}  // namespace torvane
