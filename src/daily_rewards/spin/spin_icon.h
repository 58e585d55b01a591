#pragma once

namespace torvane {

class SpinIcon {
 public:
  /// The spin event ends that many minutes from now.
  static void SetSpinEndTime(int time);
};

}  // namespace torvane
