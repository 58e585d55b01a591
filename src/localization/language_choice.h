#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "localization/game_language.h"

namespace torvane {

/// Holds the name of a GameLanguage.
inline constexpr std::string_view kLanguageKey = "Language";

inline constexpr std::string_view kTraditionalChinese = "zh-Hant";
inline constexpr std::string_view kSimplifiedChinese = "zh-Hans";

/// The language of a locale name: "pt" for "pt_BR.UTF-8". Chinese comes with its script if the name tells it.
std::string LanguageOfLocale(std::string_view locale);
std::string DeviceLanguage();

/// English for a device language that the game does not follow.
GameLanguage DeviceGameLanguage();

/// Empty if nothing is saved, or not exactly one of the names.
std::optional<GameLanguage> SavedGameLanguage();

/// The saved language, else the device's. Never cached, so a new choice holds from the next lookup.
GameLanguage CurrentGameLanguage();

std::string FlagSprite(GameLanguage language);

}  // namespace torvane
