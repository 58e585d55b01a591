#pragma once

#include <map>
#include <string>

#include "bake_sound/orchestra.h"

namespace torvane {

/// Turns the clips of a score into finished waves.
class Baker {
 public:
  Baker(Score score, std::string soundFont);

  /// The clip in its room and at its loudness.
  Wave Bake(const std::string& name);

  /// Everything in the score that the clip's sound depends on.
  std::string Recipe(const std::string& name) const;

 private:
  const Wave& DryMix(const std::string& name);
  Wave Render(const Layer& layer, Jitter& jitter);

  Score score;
  Orchestra orchestra;
  std::map<std::string, Wave> dryMixes;
};

}  // namespace torvane
