/*
 * Checks how text tables and phrases are baked, and what is said of faulty ones. The mistake tests
 * build one sound source, spoil a single spot of it for each case, and expect an error that names
 * file and line. The last test looks at the code that comes out for a phrase with quotes and a
 * line break.
 */
#include <gmock/gmock.h>

#include "bake_texts/text_baker.h"
#include "engine/core/error.h"
#include "localization/compiled_texts.h"

namespace torvane {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

/// One change that spoils a sound source, and what the baker should say of it.
struct Mistake {
  std::string sound;
  std::string spoilt;
  std::string message;

  std::string In(std::string text) const { return text.replace(text.find(sound), sound.size(), spoilt); }
};

std::string Table(std::string_view name, int rows) {
  std::string text = fmt::format("[{}]\n", name);
  for (int id = 1; id < rows; ++id) text += fmt::format("{}: text\n", id);
  return text;
}

std::string PhraseInAllLanguages(std::string_view written) {
  std::string text = "[key]\n";
  for (const auto code : kLanguageCodes) text += fmt::format("{}: {}\n", code, written);
  return text;
}

TEST(BakeTexts, MistakesInATableNameFileAndLine) {
  const Mistake mistakes[] = {
      {"2: text\n", "", "hu.txt:1: [main] lacks '2'"},
      {"2: text", "1: text", "hu.txt:3: '1' is given twice"},
      {"2: text", "212: text", "hu.txt:3: '212' does not belong in [main]"},
      {"2: text", "2:", "hu.txt:3: '2' has no text"},
      {"2: text", "2 text", "hu.txt:3: expected"},
      {"[main]", "", "hu.txt:2: a text before the first"},
      {"[farm]", "[form]", "hu.txt:1: expected the blocks [main] and [farm]"},
      {"2: text", "2: caf\xE9 noir", "hu.txt:3: not valid UTF-8"},
      {"2: text", "2: cut \xE3\x81", "hu.txt:3: not valid UTF-8"},
      {"2: text", "2: overlong \xC0\xAF", "hu.txt:3: not valid UTF-8"},
      {"2: text", "2: surrogate \xED\xA0\x80", "hu.txt:3: not valid UTF-8"},
  };
  const std::string sound = Table("main", kMainTextRows) + Table("farm", kFarmTextRows);
  for (const Mistake& mistake : mistakes) {
    // The English table stays sound, so the error has to come from comparing or reading the second
    // one.
    const std::vector<TextSource> sources = {{"en.txt", sound}, {"hu.txt", mistake.In(sound)}};
    EXPECT_THAT([&] { BakeTables(sources); }, ThrowsMessage<Error>(HasSubstr(mistake.message)));
  }
}

TEST(BakeTexts, MistakesInAPhraseNameFileAndLine) {
  const std::string sound = PhraseInAllLanguages("{0} of {1}");
  const Mistake mistakes[] = {
      {"es: {0} of {1}\n", "", "p.txt:1: [key] lacks 'es'"},
      {"es: {0}", "es: {1}", "p.txt:3: the placeholders differ"},
      {"es: {0}", "es: {0} {", "p.txt:3: braces are only for"},
      {"[key]", "[12]", "p.txt:1: the key '12' is not in snake_case"},
      {"[key]", sound + "[key]", "p.txt:22: [key] is already given at p.txt:1"},
  };
  for (const Mistake& mistake : mistakes) {
    const std::vector<TextSource> sources = {{"p.txt", mistake.In(sound)}};
    EXPECT_THAT([&] { BakePhrases(sources); }, ThrowsMessage<Error>(HasSubstr(mistake.message)));
  }
}

TEST(BakeTexts, QuotesAndLineBreaksSurviveAsCode) {
  // The outer quotes go but keep the blank before the closing one. Inner quotes and the backslash
  // of \b gain a backslash, while \n stays a line break.
  EXPECT_THAT(BakePhrases({{"p.txt", PhraseInAllLanguages(R"("say "a\b"\nnow: ")")}}),
              HasSubstr(R"({"key", "say \"a\\b\"\nnow: ",)"));
}

}  // namespace
}  // namespace torvane
