#pragma once

#include <array>
#include <string_view>

#include "engine/core/enum.h"

namespace torvane {

/// In the order of the text tables. The names are what the save holds, so Hindi has to stay `Indian`.
TORVANE_ENUM(GameLanguage, English, Spanish, Portuguese, Arabic, French, Japanese, German, Korean, Chinese,
             Indian, Russian, Italian, Indonesian, Turkish, Dutch, Swedish, Romanian, Polish, Greek,
             Hungarian);

inline constexpr int kLanguageCount = 20;

inline constexpr std::array<std::string_view, kLanguageCount> kLanguageCodes = {
    "en", "es", "pt", "ar", "fr", "ja", "de", "ko", "zh", "hi",
    "ru", "it", "id", "tr", "nl", "sv", "ro", "pl", "el", "hu"};

}  // namespace torvane
