#pragma once

#include "frame/panels/panel_base.h"

namespace torvane {

class DailyVideoMeter;

/// Offers a video of whichever kind is pending.
class PanelVideo : public PanelBase {
 public:
  void Bind(Binder& bind) override;
  void WatchVideo();
};

/// Follows the payout of a free-coins video with the offer of another.
class PanelVideoAgain : public PanelVideo {
 public:
  void Bind(Binder& bind) override;
  void VideoAgain();
};

/// Trades videos for coins and boosters. SystemNotify pays them.
class FreeCoinsAndBoosters : public PanelBase {
 public:
  /// The random-coins videos paid so far.
  static int WatchRandomCount();
  static void SetWatchRandomCount(int value);

  void Bind(Binder& bind) override;
  void OnEnter() override;
  void OnExit() override;
  void RefreshContent();

  void OnButtonWatch1Taped();
  void OnButtonWatchRandomTaped();
  /// 0 to 2: AllFaceUp, ForeseeACard, RemoveBarrier.
  void OnButtonWatchBooterTaped(int index);
  void OnButtonJackpotPlayTaped();

 private:
  Ref<DailyVideoMeter> meter;
  Ref<Node> objJackpotTip;
  PendingCall refresh;
};

}  // namespace torvane
