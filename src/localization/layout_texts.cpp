// Connects the engine's labels to the game's texts.

#include "engine/core/parse_value.h"
#include "engine/scene/node.h"
#include "engine/startup.h"
#include "engine/ui/label.h"
#include "localization/lang_if.h"
#include "localization/language.h"
#include "localization/multi_language.h"
#include "localization/phrase.h"

namespace torvane {
namespace {

constexpr std::string_view kFarmPrefix = "farm.";

LocalizedText& AddTextComponent(Node& node, std::string_view key) {
  if (key.starts_with(kFarmPrefix)) {
    auto& row = node.Add<LangIF>();
    row.id = Parsed<int>(key.substr(kFarmPrefix.size()));
    return row;
  }
  if (const auto id = ParseNumber<int>(key)) {
    auto& row = node.Add<MultiLanguage>();
    row.id = *id;
    return row;
  }
  const auto texts = PhraseTexts(key);
  auto& phrase = node.Add<Language>();
  phrase.textValue.assign(texts.begin(), texts.end());
  return phrase;
}

/// Japanese, Korean and Chinese draw many of the same characters differently.
void ChooseLetterForms() {
  const GameLanguage language = CurrentGameLanguage();
  Label::SetLanguage(language == GameLanguage::Chinese ? "zh-TW" : kLanguageCodes[Index(language)]);
}

void ConnectLabels() {
  *Label::localizer = [](Label& label, std::string_view key) {
    // At once, so that an unknown id is reported with its place in the layout.
    AddTextComponent(label.GetNode(), key).LanguageHasChanged();
  };

  static AppLocal<Object> listener;
  MultiLanguage::languageChangeAction->Listen(&*listener, ChooseLetterForms);
  ChooseLetterForms();
}

TORVANE_STARTUP(ConnectLabels);

}  // namespace
}  // namespace torvane
