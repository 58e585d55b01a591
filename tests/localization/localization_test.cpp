/*
 * Checks how the game picks its language, looks up texts by id and updates what is on screen when
 * the language changes. The fixture either restarts an empty session with a given device locale
 * and saved name, or saves a name and raises the change event in the running one. Tests then read
 * the tables directly or look at labels and nodes built from small layouts. The last two play the
 * full game, for the fonts and for the language chooser.
 */
#include <gmock/gmock.h>

#include "engine/core/error.h"
#include "engine/ui/label.h"
#include "frame/scene_mngr.h"
#include "localization/compiled_texts.h"
#include "localization/lang_if.h"
#include "localization/language_new.h"
#include "localization/multi_language.h"
#include "localization/phrase.h"
#include "support/game_test.h"

namespace torvane {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class Localization : public EngineTest {
 protected:
  // Both values must be in place before the session starts. An empty name also overwrites what an
  // earlier restart had saved.
  void Restart(const std::string& locale, std::string_view saved) {
    session.Quit();
    session.options.deviceLocale = locale;
    session.Store().SetString(kLanguageKey, saved);
    session.StartEmpty();
  }

  // Saves first and raises afterwards, because listeners look the language up again when the event
  // comes.
  static void Choose(std::string_view name) {
    Settings().SetString(kLanguageKey, name);
    MultiLanguage::languageChangeAction->Raise();
  }
};

TEST_F(Localization, TheSavedNameHoldsOverTheDevice) {
  // Text 0 of both tables is the language's own code. "Hindi" and the small "german" match no
  // saved name, so the device's nl and pt hold. Of the Chinese locales, zh_TW and zh-Hant give zh,
  // while zh_CN, zh-Hans and the bare zh end at English.
  const struct {
    const char *locale, *saved, *code;
  } cases[] = {
      {"fr_FR", "Indian", "hi"}, {"en_US", "Chinese", "zh"}, {"nl_NL.UTF-8", "Hindi", "nl"},
      {"pt-BR", "german", "pt"}, {"zh_TW", "", "zh"},        {"zh-Hant", "", "zh"},
      {"zh-Hans-HK", "", "en"},  {"zh_CN", "", "en"},        {"zh", "", "en"},
      {"hi_IN", "", "en"},       {"uk_UA", "", "en"},        {"C", "", "en"},
  };
  for (const auto& [locale, saved, code] : cases) {
    Restart(locale, saved);
    EXPECT_EQ(MultiLanguage::GetLanguageStringById(0), code) << locale << ' ' << saved;
    EXPECT_EQ(LangIF::GetLanguageStringById(0), code) << locale << ' ' << saved;
  }
}

TEST_F(Localization, TablesKeepTheirIdsAndBlanks) {
  EXPECT_EQ(MultiLanguage::GetLanguageStringById(146), "Beginner's bundle");
  EXPECT_EQ(MultiLanguage::GetLanguageStringById(211), "Options");
  // Blanks and fillers are texts like others: this id is empty in English and a row of '#' in
  // Spanish, and the trailing space of text 188 is kept too.
  EXPECT_EQ(LangIF::GetLanguageStringById(34), "");
  Choose("Spanish");
  EXPECT_EQ(MultiLanguage::GetLanguageStringById(188), "¡Estás muy cerca! ");
  EXPECT_EQ(LangIF::GetLanguageStringById(34), "##########");
  Choose("Italian");
  EXPECT_EQ(MultiLanguage::GetLanguageStringById(34), "Spin the wheel and get boosters!");
  Choose("Hungarian");
  EXPECT_EQ(MultiLanguage::GetLanguageStringById(89), "Szint");
  EXPECT_EQ(Phrase("language"), "Nyelv");
}

TEST_F(Localization, TheFontsCanDrawEveryText) {
  Label& label = Build("<Label/>").Need<Label>();
  // A private-use code point that the fonts are not expected to draw, to show that the count works
  // before the loop relies on it.
  label.SetText("\U0010FFFD");
  ASSERT_GT(label.MissingGlyphs(), 0) << "a missing glyph would go unnoticed";

  for (const GameLanguage language : EnumValues<GameLanguage>()) {
    Choose(EnumName(language));
    for (const auto rows : {std::span<TextRow>(kMainTexts), std::span<TextRow>(kFarmTexts), kPhrases}) {
      for (TextRow& row : rows) {
        // The column follows the language chosen just above; column 0 names the row in a failure.
        label.SetText(row[MultiLanguage::GetLangageId()]);
        EXPECT_EQ(label.MissingGlyphs(), 0) << EnumName(language) << ' ' << row[0] << ": " << label.Text();
      }
    }
  }
}

TEST_F(Localization, AnUnknownIdIsALayoutError) {
  // Covers an id after the last main text, a negative one, one after the last farm text, one that
  // is no number and an unknown key. The label stands on the second line of the layout, so the
  // error must point there.
  for (const char* id : {"212", "-1", "farm.35", "farm.x", "no_such_phrase"}) {
    EXPECT_THAT([&] { Build(fmt::format("<Node>\n<Label text='#{}'/></Node>", id)); },
                ThrowsMessage<Error>(HasSubstr(".xml:2")))
        << id;
  }
}

TEST_F(Localization, LabelsFollowTheLanguageUntilCodeWritesToThem) {
  Node& root = Build(R"(<Node>
    <Label text="#211"/> <Label text="#farm.12"/> <Label text="#language"/>
    <Label text="#211" active="false"/> <Label text="#211"/>
  </Node>)");
  const auto texts = [&] {
    std::vector<std::string> all;
    for (const Label* label : root.GetAllBelow<Label>()) all.push_back(label->Text());
    return all;
  };
  // From here on this label belongs to the code and must keep "mine" through the change, though
  // its layout names the same text as the first.
  root.Child(4).Need<Label>().SetText("mine");
  EXPECT_THAT(texts(), testing::ElementsAre("Options", "Inventory", "Language", "Options", "mine"));

  session.Frame();
  Choose("German");
  // This label was inactive when the event was raised, so it has to catch up once it becomes
  // active.
  root.Child(3).SetActive(true);
  session.Frame();
  EXPECT_THAT(texts(), testing::ElementsAre("Optionen", "Inventar", "Sprache", "Optionen", "mine"));
}

TEST_F(Localization, OwnTextsGetTheirSuffixOnce) {
  // The twenty letters stand for positions 0 to 19, and Chinese takes position 8, the "i". After
  // two changes the suffix must still be a single colon.
  const Label& label =
      Build("<Label component='Language' s=':' textValue='a b c d e f g h i j k l m n o p q r s t'/>")
          .Need<Label>();
  session.Frame();
  Choose("Indian");
  Choose("Chinese");
  EXPECT_EQ(label.Text(), "i:");
}

TEST_F(Localization, ALanguageWithoutAPositionTakesTheDevicesOrEnglish) {
  // Italian has no position, so the French device gives 4. Dutch has none either, and neither has
  // its device, so English gives 0.
  const struct {
    const char *locale, *saved;
    float place;
  } cases[] = {{"en_US", "Indian", 9}, {"fr_FR", "Italian", 4}, {"nl_NL", "Dutch", 0}, {"zh_TW", "", 8}};
  for (const auto& [locale, saved, place] : cases) {
    // Starts in Russian, at 10, which no row expects afterwards, so the node has to move each
    // time.
    Restart(locale, "Russian");
    const Node& node = Build("<ChangePosByLanguage pos='0 1 2 3 4 5 6 7 8 9 10'/>");
    session.Frame();
    EXPECT_EQ(node.LocalPosition().x, 10);
    Choose(saved);
    EXPECT_EQ(node.LocalPosition().x, place) << locale << ' ' << saved;
  }
  // Two positions are too few, and the layout is refused when it is built.
  EXPECT_THROW(Build("<ChangePosByLanguage pos='0 1'/>"), Error);
}

TEST_F(Localization, LanguageNewSavesItsOwnNumber) {
  for (const auto& [locale, number] : {std::pair{"nl_BE", 7}, {"zh", 10}, {"zh_CN", 1}, {"uk_UA", 15}}) {
    Restart(locale, "");
    LanguageNew::InitOnlyOnce();
    // The second start has an English device and no saved name, so the expected number can come
    // only from what InitOnlyOnce stored.
    Restart("en_US", "");
    LanguageNew::Init();
    EXPECT_EQ(*LanguageNew::currentLanguage, number) << locale;
  }
}

TEST_F(GameTest, SixLanguagesGetTheSecondFont) {
  Play("launch");
  Label& label = Scene::Current().Root().AddChild("Text").Add<Label>();
  std::vector<std::string_view> second;
  for (const GameLanguage language : EnumValues<GameLanguage>()) {
    Settings().SetString(kLanguageKey, EnumName(language));
    // Reads the saved name directly; no event is raised in this loop.
    MultiLanguage::SetFont(label);
    if (label.Font() == SceneMngr::Instance().fontChinese) second.push_back(EnumName(language));
  }
  EXPECT_THAT(second,
              testing::ElementsAre("Portuguese", "Arabic", "Japanese", "Korean", "Indian", "Russian"));
}

TEST_F(GameTest, TheChooserSavesBeforeItRaisesBothEvents) {
  Play("launch");
  const Object owner;
  std::vector<std::string> events;
  // Each raise notes the code that a lookup gives at that moment, so "es" appears only if the
  // choice was saved before the event. The double tap on Done must add "confirmed" just once.
  MultiLanguage::languageChangeAction->Listen(
      &owner, [&] { events.push_back(MultiLanguage::GetLanguageStringById(0)); });
  LanguageNew::languageChangeAction->Listen(&owner, [&] { events.push_back("confirmed"); });
  Play("open Language\nwait 1\ntap Language_es\ndoubletap Done\nwait 1");
  EXPECT_THAT(events, testing::ElementsAre("en", "es", "confirmed"));
}

}  // namespace
}  // namespace torvane
