#pragma once

#include <cmath>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace torvane {

/// A value that moves while a sound lasts or repeats, written "from..to".
struct Sweep {
  float from = 0;
  float to = from;

  float Linear(float progress) const { return std::lerp(from, to, progress); }
  /// For pitches and rates, which the ear hears as ratios.
  float Geometric(float progress) const { return from * std::pow(to / from, progress); }
};

struct Note {
  int key = 0;
  int firstStep = 0;
  int steps = 1;
};

/// Notes for one instrument of the sound font.
struct Phrase {
  int program = 0;
  float step = 0;
  float ring = 0;
  float loose = 0;
  int touch = 0;
  int stepsPerBar = 0;
  int stepCount = 0;
  std::vector<Note> notes;
};

/// A sine or a band of noise that swells and dies away.
struct Burst {
  bool noisy = false;
  float length = 0;
  float attack = 0;
  float fall = 0;
  Sweep hertz;
  float resonance = 0;
};

/// Another clip or part.
struct Reuse {
  std::string name;
};

struct Layer {
  std::string place;
  std::variant<Phrase, Burst, Reuse> source;
  float start = 0;
  int times = 1;
  Sweep gap;
  Sweep decibels;
  Sweep semitones;
  Sweep pan;
  float scatter = 0;
};

struct ScoredClip {
  std::string place;
  /// False for a part, which is only there for other clips to use.
  bool baked = true;
  float loudness = 0;
  /// The volume scale at which the game plays the clip.
  float scale = 1;
  float room = 0;
  float loop = 0;
  std::vector<Layer> layers;
  /// Its lines without comments, to tell whether it has changed.
  std::string text;
};

using Score = std::map<std::string, ScoredClip>;

/// Adds the clips of one file, in the notation of docs/sound.md. Throws an Error naming file and line.
void ParseScore(const std::string& path, std::string_view text, Score& score);

/// Throws for a `use` of something that does not exist or that uses itself.
void CheckUses(const Score& score);

}  // namespace torvane
