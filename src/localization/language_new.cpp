/*
 * Keeps a second language number beside the GameLanguage choice, in memory and in the settings
 * under a key of its own. Init reads it back, while InitOnlyOnce replaces whatever was saved with
 * the number for the device.
 */
#include "localization/language_new.h"

#include "engine/app.h"
#include "engine/storage/settings_store.h"
#include "localization/language_choice.h"

namespace torvane {
namespace {

constexpr std::string_view kNumberKey = "lang";

// These are not GameLanguage indexes: French is 5 here and 4 there. A code without an entry, such
// as "de" or "zh-Hans", gets the default number 1.
constexpr std::pair<std::string_view, int> kNumbers[] = {{"es", 2},  {"pt", 3},  {"ar", 4},
                                                         {"fr", 5},  {"ja", 6},  {"nl", 7},
                                                         {"ko", 8},  {"zh", 10}, {kTraditionalChinese, 10},
                                                         {"ru", 11}, {"tr", 12}, {"vi", 13},
                                                         {"uk", 15}};

}  // namespace

void LanguageNew::Init() {
  currentLanguage = Settings().GetInt(kNumberKey, kDefaultNumber);
}

void LanguageNew::InitOnlyOnce() {
  const std::string device = DeviceLanguage();
  for (const auto& [language, number] : kNumbers) {
    if (language == device) return SetCurrentLangugae(number);
  }
  SetCurrentLangugae(kDefaultNumber);
}

void LanguageNew::CleanUp() {
  languageChangeAction->Clear();
}

void LanguageNew::SetCurrentLangugae(int cur) {
  currentLanguage = cur;
  Settings().SetInt(kNumberKey, cur);
}

}  // namespace torvane
