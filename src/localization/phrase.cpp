/*
 * Finds a phrase by binary search, which depends on the table being sorted by key.
 */
#include "localization/phrase.h"

#include <algorithm>

#include "engine/core/error.h"
#include "localization/compiled_texts.h"

namespace torvane {

std::span<const char* const, kLanguageCount> PhraseTexts(std::string_view key) {
  const auto row =
      std::ranges::lower_bound(kPhrases, key, {}, [](TextRow& texts) { return std::string_view(texts[0]); });
  // The search gives the first key that is not smaller, which may be a different one.
  if (row == kPhrases.end() || (*row)[0] != key) throw Error("there is no phrase '{}'", key);
  return std::span(*row).last<kLanguageCount>();
}

}  // namespace torvane
