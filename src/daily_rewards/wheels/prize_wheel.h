#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"

namespace torvane {

class Animator;

/// A wheel of eight sectors under a pointer at the top. It turns to the sector it is told, flicks the pointer
/// at every pin and lights up the sector on which it stops.
class PrizeWheel : public Component {
 public:
  static constexpr int kSectors = 8;

  void Bind(Binder& bind) override;
  /// Back to sector 0, without calling anybody.
  void Reset();
  /// Fifteen turns against the clock that die away, ending anywhere within the sector. It needs a disc
  /// whose sectors run clockwise, and stands still while the wheel is hidden.
  void Coast(int sector, std::function<void()> onStop);
  /// Five turns with the clock in five seconds, ending on the middle of the sector. It needs a disc whose
  /// sectors run counter-clockwise, and goes on while the wheel is hidden.
  void Glide(int sector, std::function<void()> onStop);
  bool IsTurning() const { return static_cast<bool>(stopped); }
  /// The sector whose prize is nearest to the pointer.
  int SectorUnderPointer() const;

 private:
  void OnFrame() override;
  void Begin(std::function<void()> onStop);
  void StepCoast();
  void FlickPointer();
  void Stop();
  void KeepPrizesUpright();

  Ref<Node> disc;
  Ref<Node> pointer;
  std::vector<Ref<Node>> prizes;
  Ref<Node> highlight;
  Ref<Node> burst;
  Ref<Animator> lights;
  /// Whether the prizes stay upright as the disc turns, for pictures that read wrongly when tilted.
  bool uprightPrizes = false;

  std::function<void()> stopped;
  /// The present and the final angle of a coast; the latter is 0 when there is none.
  float startAngle = 0;
  float endAngle = 0;
  int lastSector = 0;
  float pointerTilt = 0;
};

}  // namespace torvane
