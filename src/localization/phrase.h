#pragma once

#include <fmt/core.h>

#include <span>
#include <string>
#include <string_view>

#include "localization/language_choice.h"

namespace torvane {

/// A phrase of assets/texts/phrases in every language, placeholders and all. Throws for an unknown key.
std::span<const char* const, kLanguageCount> PhraseTexts(std::string_view key);

/// The phrase in the current language, with the arguments in place of {0}, {1} and so on.
template <class... Args>
std::string Phrase(std::string_view key, const Args&... args) {
  return fmt::vformat(PhraseTexts(key)[Index(CurrentGameLanguage())], fmt::make_format_args(args...));
}

}  // namespace torvane
