/*
 * Checks where amounts of coins are written with a language's digit grouping and where they stay
 * plain. The first test calls AmountText directly; the others start the game in a chosen language
 * and search the texts on screen. The last one makes sure that the fonts hold the narrow space
 * which some languages put between the groups.
 */
#include <gmock/gmock.h>

#include <functional>

#include "economy/rewards/bonus_vector.h"
#include "economy/rewards/panel_bonus_get.h"
#include "economy/shops/products.h"
#include "engine/ui/label.h"
#include "frame/shortcuts.h"
#include "localization/amount_text.h"
#include "localization/language_choice.h"
#include "localization/multi_language.h"
#include "support/game_test.h"

namespace torvane {
namespace {

TEST(AmountText, GroupsTheDigitsAsEachLanguageWritesThem) {
  // Most rows group by three, with a comma, a dot or the narrow no-break space U+202F. Indian
  // takes three digits from the right and then pairs, so 1234567 becomes 12,34,567. A minus sign
  // stays in front of the first group.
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

// Grouping stays off wherever the amount's form is fixed as a plain number, whatever the language writes.
TEST_F(GameTest, CountersAndFixedFormsShowPlainDigitsInEveryLanguage) {
  const struct {
    const char* name;
    std::function<void()> show;
    // The grouped form is the German one, so its absence tells something only while German is
    // chosen.
    const char *plain, *grouped;
  } cases[] = {
      {"coin counter", [] {}, "12345", "12.345"},
      {"reward dialog, coins alone", [] { PanelBonusGet::Open(BonusOf(kCoinSlot, 2500)); }, "2500", "2.500"},
      {"reward dialog, coins and a tool",
       [] {
         BonusVector bonus = BonusOf(kCoinSlot, 4321);
         // The added tool gives the dialog a mixed reward, whose coins must stay as plain as coins
         // alone.
         bonus[ToolSlot(BoosterType::Joker)] = 2;
         PanelBonusGet::Open(bonus);
       },
       "4321", "4.321"},
      {"older pass panel's coin piggy", [this] { Play("deal 12\nopen PanelPass"); }, "1234", "1.234"},
  };
  for (const auto& [name, show, plain, grouped] : cases) {
    SCOPED_TRACE(name);
    Play("launch\nquit\nset Language string German\nset Gold int 12345\nset ShowPiggyBank int 1");
    Play("set PiggyBankGold int 1234\nset open_level_count int 12\nlaunch\nhome");
    // The coin counter's row does nothing here, as the home already shows the 12345 coins set
    // above.
    show();
    Play(fmt::format("wait 0.5\nsees texts {}\nlacks texts {}", plain, grouped));
    // Changes the language while the text is on screen, since rewriting it for French must not
    // bring in grouping either. The name is saved before the event is raised, so that listeners
    // find the new one.
    Settings().SetString(kLanguageKey, "French");
    MultiLanguage::languageChangeAction->Raise();
    Play(fmt::format("wait 0.1\nsees texts {}\nquit", plain));
  }
}

TEST_F(GameTest, CoinRewardsAndTheStoresPacksAndProductsGroupTheirCoins) {
  Play("launch\nquit\nset Language string French\nlaunch\nhome");
  ShowCoinReward(2500);
  Play("wait 0.5\nsees texts \"Tu as 2\u202F500 Pièces de monnaie\"\ndismiss");
  // The second half proves that no pack in the store still shows the amount as plain digits.
  Play("open UIStore\nwait 0.5\nsees texts 10\u202F000\nlacks texts 10000");
  EXPECT_EQ(ProductName(kProductCoins + 5), "10\u202F000 Pièces de monnaie");
}

TEST_F(EngineTest, TheFontsDrawTheNarrowSpaceOfAnAmount) {
  Label& label = Build("<Label/>").Need<Label>();
  // Gives 10, the narrow space and 000; a font without U+202F would count as one missing glyph.
  label.SetText(AmountText(10000, GameLanguage::French));
  EXPECT_EQ(label.MissingGlyphs(), 0) << label.Text();
}

}  // namespace
}  // namespace torvane
