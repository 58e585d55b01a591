#include <gmock/gmock.h>

#include "engine/ui/label.h"
#include "localization/amount_text.h"
#include "localization/language_choice.h"
#include "localization/multi_language.h"
#include "support/game_test.h"

namespace torvane {
namespace {

TEST(AmountText, GroupsTheDigitsAsEachLanguageWritesThem) {
  const struct {
    GameLanguage language;
    std::int64_t amount;
    const char* text;
  } cases[] = {
      {GameLanguage::English, 999, "999"},
      {GameLanguage::English, 1234, "1,234"},
      {GameLanguage::Japanese, 1234567, "1,234,567"},
      {GameLanguage::Arabic, 10000, "10,000"},
      {GameLanguage::German, 1000, "1.000"},
      {GameLanguage::Spanish, 1234567, "1.234.567"},
      {GameLanguage::Turkish, 12345, "12.345"},
      {GameLanguage::French, 1234, "1\u202F234"},
      {GameLanguage::Russian, 1234567, "1\u202F234\u202F567"},
      {GameLanguage::Hungarian, 100000, "100\u202F000"},
      {GameLanguage::Indian, 1234, "1,234"},
      {GameLanguage::Indian, 1234567, "12,34,567"},
      {GameLanguage::Indian, 123456789, "12,34,56,789"},
      {GameLanguage::Polish, 0, "0"},
      {GameLanguage::Dutch, -2500, "-2.500"},
  };
  for (const auto& [language, amount, text] : cases) {
    EXPECT_EQ(AmountText(amount, language), text) << EnumName(language) << ' ' << amount;
  }
}

TEST_F(GameTest, TheCoinCounterGroupsItsDigitsAndRegroupsThemWhenTheLanguageChanges) {
  Play("launch\nquit\nset Language string German\nset Gold int 12345\nlaunch\nhome");
  Play("sees texts 12.345");
  Settings().SetString(kLanguageKey, "French");
  MultiLanguage::languageChangeAction->Raise();
  Play("wait 0.1\nsees texts 12\u202F345\nlacks texts 12.345");
}

TEST_F(EngineTest, TheFontsDrawTheNarrowSpaceOfAnAmount) {
  Label& label = Build("<Label/>").Need<Label>();
  label.SetText(AmountText(10000, GameLanguage::French));
  EXPECT_EQ(label.MissingGlyphs(), 0) << label.Text();
}

}  // namespace
}  // namespace torvane
