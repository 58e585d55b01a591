#pragma once

#include <string_view>

#include "engine/core/app_local.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/time/date_time.h"

namespace torvane {

inline constexpr std::string_view kServerTimePath = "/game_config/get_config.php?package=163";

/// The app clock: the content server's time carried on by frame time, so that moving the device's clock
/// moves no timer. It follows the device until the server has answered.
class TimeManager : public Component {
 public:
  /// Raised after every answer that was applied.
  static inline AppLocal<Signal<>> notifyNetworkTimeGot;

  /// Does nothing if the clock exists.
  static void Create();
  /// Creates the clock if need be, so that no widget can wake too early to read it.
  static TimeManager& Instance();

  void OnWake() override;
  void OnAppPause(bool paused) override { bPause = paused; }

  /// Applies an answer such as "2019-05-01 12:00:00*...". Anything else, or a moment that cannot be true,
  /// changes nothing.
  void ParseTime(std::string_view data);
  /// Device time minus server time, in seconds, at the first answer this save ever saw; 0 until then.
  static double PhoneTimeNetTimeDelta();
  static void SetPhoneTimeNetTimeDelta(double seconds);
  void SetLeftBuidingDeltaTime(int cash, int buiding) const;

  DateTime dateTime;
  bool isNetworkTimeReady = false;

 private:
  void OnFrame() override;
  Routine RequestServerTime();

  static inline AppLocal<Ref<TimeManager>> instance;
  static inline AppLocal<bool> hasStart;

  /// A double, since a float stops counting frames evenly within a day.
  double startTime = 0;
  int lastSeconds = 0;
  bool bPause = false;
};

}  // namespace torvane
