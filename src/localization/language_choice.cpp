/*
 * Works out which language to show: a saved name comes first, then the device's locale cut down to
 * a code and looked up among the game's codes.
 */
#include "localization/language_choice.h"

#include <algorithm>

#include "engine/app.h"
#include "engine/storage/settings_store.h"

namespace torvane {

std::string LanguageOfLocale(std::string_view locale) {
  // A name with no separator is kept whole, since substr takes npos as the full length.
  const std::string_view language = locale.substr(0, locale.find_first_of("_-.@"));
  if (language != "zh") return std::string(language);

  const auto mentions = [locale](std::string_view tag) { return locale.find(tag) != locale.npos; };
  // A script that is spelled out holds over the one usual in the region.
  if (mentions("Hans")) return std::string(kSimplifiedChinese);
  // Reached only if no Hans was found: "zh_TW" is traditional, while "zh-Hans-HK" has already
  // returned as simplified.
  if (mentions("Hant") || mentions("TW") || mentions("HK") || mentions("MO"))
    return std::string(kTraditionalChinese);
  return std::string(mentions("CN") || mentions("SG") ? kSimplifiedChinese : language);
}

std::string DeviceLanguage() {
  return LanguageOfLocale(App::Current().GetServices().deviceLocale);
}

GameLanguage DeviceGameLanguage() {
  const std::string device = DeviceLanguage();
  if (device == kTraditionalChinese) return GameLanguage::Chinese;

  // Hindi, and Chinese in any other script, are only ever chosen by hand.
  const auto code = std::ranges::find(kLanguageCodes, device);
  // "hi" and "zh" are in the code table, so they have to be turned away by name. "zh-Hans" is not
  // in it and gets English as well.
  if (code == kLanguageCodes.end() || device == "hi" || device == "zh") return GameLanguage::English;
  return static_cast<GameLanguage>(code - kLanguageCodes.begin());
}

std::optional<GameLanguage> SavedGameLanguage() {
  return EnumFromName<GameLanguage>(Settings().GetString(kLanguageKey));
}

GameLanguage CurrentGameLanguage() {
  const auto saved = SavedGameLanguage();
  return saved ? *saved : DeviceGameLanguage();
}

std::string FlagSprite(GameLanguage language) {
  return "flag_" + std::string(kLanguageCodes[Index(language)]);
}

}  // namespace torvane
