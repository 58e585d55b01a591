#pragma once

#include <string_view>

namespace torvane {

/// What a finished video pays; the values of SystemNotify::videoBonusType.
enum RewardedVideoKind {
  kVideoFreeCoins = 0,
  kVideoFlyBonus = 1,
  kVideoSaveArea = 2,
  kVideoPassSeeds = 3,
  kVideoToolUnlock = 4,
  kVideoAddTwoCards = 5,
  kVideoLife = 6,
  kVideoLevelChest = 7,
  kVideoFailRetry = 8,
  kVideoChestAgain = 9,
  kVideoDoubleSeeds = 10,
  kVideoAddThreeCards = 20,
  kVideoRandomCoins = 21,
  kVideoAllFaceUp = 22,
  kVideoForeseeACard = 23,
  kVideoRemoveBarrier = 24,
  kVideoRainDouble = 101,
  kVideoIdleSeeds = 102,
  kVideoCompleteDouble = 103,
};

/// A video is ready, and the player has come far enough to be offered one.
bool VideoOffered();
/// Whether a video is ready. If none is, a tip says so.
bool RequireVideoReady();
/// Makes that kind the pending one, reports the placement and asks for the video.
void RequestVideo(RewardedVideoKind kind, std::string_view placement);
/// The same if a video is offered; else a notice says that there is none.
void RequestVideoOrApologise(RewardedVideoKind kind, std::string_view placement);

}  // namespace torvane
