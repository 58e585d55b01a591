/*
 * Parses the score notation line by line into clips made of layers. A clip or part line opens an
 * entry in the score, and the lines after it add layers to that entry or, when they begin with a
 * bar sign, more notes to its latest layer. Options are taken out of a map as they are read, so
 * each line ends by checking that none is left. Errors from the helpers are given their file and
 * line in ParseScore. CheckUses has to wait until all files are parsed.
 */
#include "bake_sound/score.h"

#include <algorithm>
#include <optional>
#include <span>

#include "engine/core/enum.h"
#include "engine/core/error.h"
#include "engine/core/text.h"

namespace torvane {
namespace {

// The game's palette, by General MIDI program.
TORVANE_ENUM(Instrument, piano = 0, celesta = 8, glockenspiel = 9, music_box = 10, vibraphone = 11,
             marimba = 12, xylophone = 13, guitar = 24, bass = 32, pizzicato = 45, harp = 46, strings = 49,
             horn = 60, clarinet = 71, flute = 73, kalimba = 108, woodblock = 115);

using WordList = std::span<const std::string_view>;

/// The name=value words of a line. Each is taken once, so that what is left over is a mistake.
class Options {
 public:
  explicit Options(WordList words) {
    for (const std::string_view word : words) {
      const auto sides = Split(word, '=');
      if (sides.size() != 2) throw Error("expected name=value, found \"{}\"", word);
      if (!values.emplace(sides[0], sides[1]).second) throw Error("{} is given twice", sides[0]);
    }
  }

  // Only a given value is checked against the range. A fallback may lie outside it and so mark the
  // option as absent, as 0 does for `bar` and `loop`.
  template <class T>
  T Take(std::string_view name, T fallback, T least, T most) {
    const auto entry = values.extract(name);
    return entry ? Number(name, entry.mapped(), least, most) : fallback;
  }

  // "200..800" has its dots at 3, so it reads "200" and then "800" from 5 on. A plain "200" has
  // none, and both ends become 200.
  Sweep TakeSweep(std::string_view name, float fallback, float least, float most) {
    const auto entry = values.extract(name);
    if (!entry) return {fallback};
    const std::string_view text = entry.mapped();
    const std::size_t dots = text.find("..");
    const float from = Number(name, text.substr(0, dots), least, most);
    return {from, dots == text.npos ? from : Number(name, text.substr(dots + 2), least, most)};
  }

  // Call this after the last Take, or valid options count as unknown.
  void ExpectAllTaken() const {
    if (!values.empty()) throw Error("unknown option \"{}\"", values.begin()->first);
  }

 private:
  template <class T>
  static T Number(std::string_view name, std::string_view text, T least, T most) {
    const std::optional<T> number = ParseNumber<T>(text);
    if (!number || *number < least || *number > most) {
      throw Error("{} must be a number from {} to {}, not \"{}\"", name, least, most, text);
    }
    return *number;
  }

  // The views point into the text being parsed, which must outlive them.
  std::map<std::string_view, std::string_view> values;
};

/// The MIDI key of "C4" (middle C), "F#5" or "Bb3".
int ParseKey(std::string_view name) {
  // The position of a letter is its distance from C in semitones, with blanks for the black keys:
  // E is at 4 and F at 5.
  constexpr std::string_view kOctave = "C D EF G A B";
  const std::size_t degree = name.empty() ? kOctave.npos : kOctave.find(name[0]);
  // Any other middle character counts as no accidental, and the length check below then rejects
  // the name.
  const int accidental = name.size() != 3 ? 0 : name[1] == '#' ? 1 : name[1] == 'b' ? -1 : 0;
  if (degree == kOctave.npos || name.size() != (accidental ? 3u : 2u) || name.back() < '0' ||
      name.back() > '8') {
    throw Error("\"{}\" is not a note", name);
  }
  // C4 is 5 * 12 + 0 = 60, F#5 is 6 * 12 + 5 + 1 = 78 and Bb3 is 4 * 12 + 11 - 1 = 58. The
  // extremes, Cb0 and B#8, give 11 and 120, within MIDI's 0 to 127.
  return (name.back() - '0' + 1) * 12 + static_cast<int>(degree) + accidental;
}

// "C4 - . E4+G4" makes C4 two steps long, rests for one and starts two notes on step 3, leaving
// stepCount at 4. The count lives in the phrase so that a later line carries on where this one
// ended.
void AppendSteps(Phrase& phrase, WordList words) {
  for (const std::string_view word : words) {
    if (word == "|") {
      // With four steps to a bar, a sign after 0, 4 or 8 steps passes and one after 6 throws. A
      // last bar without a closing sign is not checked.
      if (phrase.stepsPerBar > 0 && phrase.stepCount % phrase.stepsPerBar != 0) {
        throw Error("a bar must have {} steps", phrase.stepsPerBar);
      }
      continue;
    }
    if (word == "-") {
      for (Note& note : phrase.notes) {
        // Lengthens only notes that end exactly here, so all notes of a chord are held together
        // and a dash after a rest is one more rest.
        if (note.firstStep + note.steps == phrase.stepCount) ++note.steps;
      }
    } else if (word != ".") {
      for (const auto name : Split(word, '+')) phrase.notes.push_back({ParseKey(name), phrase.stepCount});
    }
    ++phrase.stepCount;
  }
}

// Without `bar`, stepsPerBar is 0, which turns off both the bar check and the accent on downbeats.
Phrase ParsePhrase(Instrument instrument, Options& options) {
  return {.program = Index(instrument),
          .step = options.Take("step", 0.08f, 0.005f, 10.0f),
          .ring = options.Take("ring", 0.2f, 0.0f, 10.0f),
          .loose = options.Take("loose", 0.0f, 0.0f, 1.0f),
          .touch = options.Take("touch", 85, 1, 127),
          .stepsPerBar = options.Take("bar", 0, 1, 64)};
}

// `q` is taken for noise only, so giving it to a tone leaves it over and ParseLayer reports it as
// unknown.
Burst ParseBurst(bool noisy, Options& options) {
  const Burst burst{.noisy = noisy,
                    .length = options.Take("for", 0.1f, 0.002f, 10.0f),
                    .attack = options.Take("attack", 0.001f, 0.0005f, 10.0f),
                    .fall = options.Take("fall", 3.0f, 0.1f, 20.0f),
                    .hertz = options.TakeSweep("hz", 1000, 20, 16000),
                    .resonance = noisy ? options.Take("q", 1.0f, 0.3f, 50.0f) : 0};
  if (burst.attack >= burst.length) throw Error("the attack must be shorter than the sound");
  return burst;
}

Layer ParseLayer(WordList words, const std::string& place) {
  const std::string_view kind = words[0];
  const bool reuses = kind == "use";
  if (reuses && words.size() < 2) throw Error("use needs a name");
  const auto notes = std::ranges::find(words, "|");
  // Skips the kind and, for `use`, the name. In "use |" only one word stands before the sign, so
  // skipping two would run past the end; that line fails further down, where notes are refused.
  Options options(WordList(words.begin(), notes).subspan(reuses && words[1] != "|" ? 2 : 1));

  // The least value of `every` is above zero because Sweep::Geometric divides by its starting
  // value.
  Layer layer{.place = place,
              .start = options.Take("at", 0.0f, 0.0f, 600.0f),
              .times = options.Take("times", 1, 1, 500),
              .gap = options.TakeSweep("every", 0.1f, 0.001f, 600),
              .decibels = options.TakeSweep("db", 0, -60, 20),
              .semitones = options.TakeSweep("pitch", 0, -24, 24),
              .pan = options.TakeSweep("pan", 0, -1, 1),
              .scatter = options.Take("scatter", 0.0f, 0.0f, 1.0f)};
  if (const auto instrument = EnumFromName<Instrument>(kind)) {
    // ParsePhrase runs first, so the bar length is known when the notes are checked. An instrument
    // without notes is accepted, since following lines can add them.
    AppendSteps(layer.source.emplace<Phrase>(ParsePhrase(*instrument, options)), {notes, words.end()});
  } else if (!reuses && kind != "noise" && kind != "tone") {
    throw Error("unknown instrument \"{}\"", kind);
  } else if (notes != words.end()) {
    throw Error("only an instrument takes notes");
  } else if (reuses) {
    layer.source = Reuse{std::string(words[1])};
  } else {
    layer.source = ParseBurst(kind == "noise", options);
  }
  // Has to follow the branches above, which take the options of phrases and bursts.
  options.ExpectAllTaken();
  return layer;
}

// The reference stays valid as the score grows, because map entries do not move; ParseScore relies
// on this from line to line. A part takes no options, so giving it a loudness is an error.
ScoredClip& BeginClip(WordList words, const std::string& place, Score& score) {
  constexpr std::string_view kNameLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_";
  if (words.size() < 2 || words[1].find_first_not_of(kNameLetters) != std::string_view::npos) {
    throw Error("expected a name of letters, digits and underscores");
  }
  Options options(words.subspan(2));
  ScoredClip clip{.place = place, .baked = words[0] == "clip"};
  if (clip.baked) {
    clip.loudness = options.Take("loudness", -21.0f, -32.0f, -15.0f);
    clip.scale = options.Take("scale", 1.0f, 0.1f, 10.0f);
    clip.room = options.Take("room", 0.2f, 0.0f, 1.0f);
    clip.loop = options.Take("loop", 0.0f, 0.1f, 600.0f);
  }
  options.ExpectAllTaken();
  const auto [entry, added] = score.emplace(words[1], clip);
  if (!added) throw Error("{} is already defined at {}", words[1], entry->second.place);
  return entry->second;
}

void CheckUsesOf(const Score& score, const ScoredClip& clip, std::size_t depth) {
  for (const Layer& layer : clip.layers) {
    const auto* reuse = std::get_if<Reuse>(&layer.source);
    if (!reuse) continue;
    if (!score.contains(reuse->name)) throw Error("{}: nothing is called {}", layer.place, reuse->name);
    // A chain without a cycle visits each entry at most once, so its depth stays below the size.
    // If two clips use each other, the depth reaches 3, which exceeds 2, and the recursion ends
    // here.
    if (depth > score.size()) throw Error("{}: {} uses itself", layer.place, reuse->name);
    CheckUsesOf(score, score.at(reuse->name), depth + 1);
  }
}

}  // namespace

void ParseScore(const std::string& path, std::string_view text, Score& score) {
  ScoredClip* clip = nullptr;
  int lineNumber = 0;
  for (const std::string_view line : Split(text, '\n')) {
    const std::string place = fmt::format("{}:{}", path, ++lineNumber);
    std::vector<std::string_view> words = Words(line);
    // Only a word that begins with the sign opens a comment, since notes use it too.
    words.erase(std::ranges::find_if(words, [](auto word) { return word[0] == '#'; }), words.end());
    if (words.empty()) continue;
    try {
      if (words[0] == "clip" || words[0] == "part") {
        clip = &BeginClip(words, place, score);
      } else if (!clip) {
        throw Error("expected clip or part");
      } else if (words[0] == "|") {
        // Notes on a line of their own continue the latest layer, which must be an instrument.
        Phrase* phrase = clip->layers.empty() ? nullptr : std::get_if<Phrase>(&clip->layers.back().source);
        if (!phrase) throw Error("only an instrument takes notes");
        AppendSteps(*phrase, words);
      } else {
        clip->layers.push_back(ParseLayer(words, place));
      }
    } catch (const Error& error) {
      throw Error("{}: {}", place, error.what());
    }
    // Joining the words with single blanks keeps changes in spacing or comments from altering the
    // recipe, and with it the fingerprint that decides on baking again.
    for (const std::string_view word : words) clip->text.append(word).push_back(' ');
  }
}

void CheckUses(const Score& score) {
  for (const auto& [name, clip] : score) CheckUsesOf(score, clip, 0);
}

}  // namespace torvane
