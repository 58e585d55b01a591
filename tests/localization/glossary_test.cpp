/*
 * Searches a language's texts for words that its glossary rules out. Texts and glossary words are
 * folded to lower case first, so that a plain substring search finds them in any case.
 * GlossaryFaults reads the whole glossary before it looks at a text, and returns its findings as
 * strings, with allow lines that were never needed at the end. One test feeds it small samples,
 * the other runs it over the glossary files and the compiled texts.
 */
#include <algorithm>
#include <filesystem>
#include <map>

#include <gmock/gmock.h>

#include "engine/core/files.h"
#include "engine/core/text.h"
#include "localization/compiled_texts.h"
#include "support/game_test.h"

// A glossary (assets/texts/glossary/<code>.txt) names the one word that a language's texts use for each of
// the game's things, and the words that must not stand for it. docs/texts.md gives its lines.

namespace torvane {
namespace {

// Lower case for the scripts that have one: Latin, Greek and Cyrillic.
char32_t Lower(char32_t c) {
  // In these ranges the small letter lies 0x20 above the capital, as 0xC4 (Ä) and 0xE4 (ä). 0xD7
  // is the multiplication sign and 0x3A2 is unassigned, so both stay as they are.
  if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7) ||
      (c >= 0x391 && c <= 0x3AB && c != 0x3A2) || (c >= 0x410 && c <= 0x42F))
    return c + 0x20;
  if (c >= 0x400 && c <= 0x40F) return c + 0x50;
  // Must come before the next line, whose range includes 0x130 and would turn it into the dotless
  // 0x131.
  if (c == 0x130) return 'i';
  // Capitals are even here and the small letter follows, so setting the lowest bit turns 0x15E
  // into 0x15F and leaves small letters alone.
  if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177) || (c >= 0x218 && c <= 0x21B)) return c | 1;
  // Here the capitals are the odd ones: 0x141 becomes 0x142, and even values stay.
  if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return c % 2 ? c + 1 : c;
  if (c == 0x386) return 0x3AC;
  if (c >= 0x388 && c <= 0x38A) return c + 0x25;
  // The accented Greek capitals keep no common distance: 0x38C goes to 0x3CC, but 0x38E to 0x3CD
  // and 0x38F to 0x3CE.
  if (c == 0x38C || c == 0x38E || c == 0x38F) return c + 0x40 - (c == 0x38C ? 0 : 1);
  return c;
}

// Expects UTF-8. The result can be shorter than the text, as the two bytes of 0x130 become a
// single i, so positions in it do not carry over to the original.
std::string Folded(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    // Keeps the payload bits of the lead byte: the mask is 0x1F for two bytes, 0x0F for three and
    // 0x07 for four. The bytes 0xC3 0x84 thus give 3 << 6 | 4, which is 0xC4.
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (size_t k = 1; k < length && i + k < text.size(); ++k) c = c << 6 | (text[i + k] & 0x3F);
    const char32_t lower = Lower(c);
    if (lower == c) {
      out.append(text.substr(i, length));
    } else if (lower < 0x80) {
      out += static_cast<char>(lower);
    } else {
      // Writes the letter back as UTF-8: 0xE4 becomes 0xC3 0xA4.
      out += static_cast<char>(lower < 0x800 ? 0xC0 | lower >> 6 : 0xE0 | lower >> 12);
      if (lower >= 0x800) out += static_cast<char>(0x80 | (lower >> 6 & 0x3F));
      out += static_cast<char>(0x80 | (lower & 0x3F));
    }
    i += length;
  }
  return out;
}

/// A language's texts by place: "main 40", "farm 12", "phrase some_key".
using Places = std::map<std::string, std::string>;

Places PlacesOf(int column) {
  Places places;
  // Ids count from 1, so row 0 is left out. Column 0 of a phrase holds its key, so languages start
  // at column 1.
  for (int id = 1; id < kMainTextRows; ++id) places[fmt::format("main {}", id)] = kMainTexts[id][column];
  for (int id = 1; id < kFarmTextRows; ++id) places[fmt::format("farm {}", id)] = kFarmTexts[id][column];
  for (const TextRow& row : kPhrases) places[fmt::format("phrase {}", row[0])] = row[column];
  return places;
}

/// Every second word that stands where no allow line lets it, every allow line that lets nothing, every bad
/// line.
std::vector<std::string> GlossaryFaults(std::string_view code, std::string_view glossary,
                                        const Places& places) {
  struct Avoid {
    std::string word, term;
  };
  std::vector<Avoid> avoids;
  std::map<std::pair<std::string, std::string>, int>
      allowed;  // (folded word, place) -> line, until it is used
  std::vector<std::string> faults;
  int number = 0;
  for (std::string_view line : Split(glossary, '\n')) {
    ++number;
    // The comment goes first, so a '#' can never be part of a word, and a line with nothing else
    // counts as blank but keeps its number.
    if (const size_t comment = line.find('#'); comment != line.npos) line = line.substr(0, comment);
    line = Trim(line);
    if (line.empty()) continue;
    const size_t colon = line.find(':');
    if (colon == line.npos) {
      faults.push_back(fmt::format("{} glossary line {}: no ':'", code, number));
    } else if (line.starts_with("allow ")) {
      const std::string place{Trim(line.substr(colon + 1))};
      // "allow " takes six characters, so in "allow kart: main 2" the colon at 10 leaves four for
      // the word. A repeated pair keeps the later line number.
      allowed[{Folded(Trim(line.substr(6, colon - 6))), place}] = number;
    } else {
      const std::string term{Trim(line.substr(0, colon))};
      const std::string_view words = line.substr(colon + 1);
      // Words before the bar are not searched for, so a line without a bar adds nothing to check.
      if (const size_t bar = words.find('|'); bar != words.npos) {
        for (const std::string_view avoid : Split(words.substr(bar + 1), ','))
          if (!Trim(avoid).empty()) avoids.push_back({Folded(Trim(avoid)), term});
      }
    }
  }
  std::map<std::pair<std::string, std::string>, bool> used;
  for (const auto& [place, text] : places) {
    const std::string folded = Folded(text);
    for (const auto& [word, term] : avoids) {
      // Matches inside longer words too: "kart" is found in "karten".
      if (folded.find(word) == folded.npos) continue;
      if (allowed.contains({word, place})) {
        used[{word, place}] = true;
      } else {
        faults.push_back(fmt::format("{} {}: '{}' stands for {}: {}", code, place, word, term, text));
      }
    }
  }
  // Runs in the order of word and place, not of line numbers.
  for (const auto& [allow, line] : allowed) {
    if (!used.contains(allow))
      faults.push_back(fmt::format("{} glossary line {}: 'allow {}: {}' lets nothing", code, line,
                                   allow.first, allow.second));
  }
  return faults;
}

using Glossary = EngineTest;

TEST_F(Glossary, FindsSecondWordsAndStaleExceptions) {
  // "Blätter" and "Blatt" pass, as the sample rules out just "kart". The word stands in "main 1"
  // without leave and in "phrase a" with it, while "main 2" lacks it and so makes its allow line
  // stale.
  const Places places = {
      {"main 1", "Eine KARTE ziehen"}, {"main 2", "Ein Blatt"}, {"phrase a", "Blätter und Karten"}};
  EXPECT_THAT(GlossaryFaults("de", "card: Blatt | kart\nallow Kart: phrase a  # why\nallow kart: main 2\nx\n",
                             places),
              testing::ElementsAre("de glossary line 4: no ':'",
                                   "de main 1: 'kart' stands for card: Eine KARTE ziehen",
                                   "de glossary line 3: 'allow kart: main 2' lets nothing"));
  // The capital Ά of the glossary must fold to the same ά as in the text.
  EXPECT_THAT(GlossaryFaults("el", "card: φύλλο | ΚΆΡΤ", {{"main 1", "Κάρτα"}}), testing::SizeIs(1));
}

TEST_F(Glossary, EachHoldsInItsLanguage) {
  const std::string folder =
      std::filesystem::canonical(AssetPath("layouts")).parent_path() / "texts" / "glossary";
  const std::vector<std::string> paths = ListFiles(folder, ".txt");
  // Without this, a wrong folder would pass with nothing checked.
  EXPECT_FALSE(paths.empty()) << folder;
  for (const std::string& path : paths) {
    const std::string code = FileStem(path);
    const auto language = std::ranges::find(kLanguageCodes, code);
    ASSERT_NE(language, kLanguageCodes.end()) << path;
    // The position in kLanguageCodes plus 1 is the language's column in the tables.
    for (const std::string& fault : GlossaryFaults(
             code, ReadFile(path), PlacesOf(static_cast<int>(language - kLanguageCodes.begin()) + 1)))
      ADD_FAILURE() << fault;
  }
}

}  // namespace
}  // namespace torvane
