#pragma once

#include <string>

#include "bake_sound/synthesis.h"

namespace torvane {

/// Plays phrases on the instruments of a General MIDI sound font.
class Orchestra {
 public:
  explicit Orchestra(std::string soundFont) : soundFont(std::move(soundFont)) {}

  Wave Play(const Phrase& phrase, Jitter& jitter) const;

 private:
  std::string soundFont;
};

}  // namespace torvane
