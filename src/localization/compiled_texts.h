#pragma once

#include <span>

#include "localization/game_language.h"

// The build defines these from assets/texts. Game code reads them through MultiLanguage, LangIF and Phrase.

namespace torvane {

/// Column 0 is the row's label; column n is the text in the language with index n - 1.
using TextRow = const char* const[kLanguageCount + 1];

// Row 0 of a table is its header: the language codes.
inline constexpr int kMainTextRows = 212;
inline constexpr int kFarmTextRows = 35;

extern TextRow kMainTexts[kMainTextRows];
extern TextRow kFarmTexts[kFarmTextRows];

/// Labelled with their keys, and sorted by them.
extern const std::span<TextRow> kPhrases;

}  // namespace torvane
