/*
 * Writes a whole number with the separators of a language, copying its digits from the left and
 * deciding after each one whether a group ends there.
 */
#include "localization/amount_text.h"

#include <string_view>

#include "localization/language_choice.h"

namespace torvane {
namespace {

constexpr std::string_view kNarrowNoBreakSpace = "\u202F";

std::string_view GroupSeparator(GameLanguage language) {
  switch (language) {
    case GameLanguage::Spanish:
    case GameLanguage::Portuguese:
    case GameLanguage::German:
    case GameLanguage::Italian:
    case GameLanguage::Indonesian:
    case GameLanguage::Turkish:
    case GameLanguage::Dutch:
    case GameLanguage::Romanian:
    case GameLanguage::Greek: return ".";
    case GameLanguage::French:
    case GameLanguage::Russian:
    case GameLanguage::Swedish:
    case GameLanguage::Polish:
    case GameLanguage::Hungarian: return kNarrowNoBreakSpace;
    default:  // English, and the languages whose tables write Western digits with commas
      return ",";
  }
}

}  // namespace

std::string AmountText(std::int64_t amount, GameLanguage language) {
  // The sign is taken off in unsigned arithmetic because the lowest 64-bit value has no positive
  // counterpart in the signed type.
  const std::string digits = std::to_string(amount < 0 ? -static_cast<std::uint64_t>(amount) : amount);
  const std::string_view separator = GroupSeparator(language);
  // Hindi groups the last three digits, then every two: 12,34,567.
  const size_t group = language == GameLanguage::Indian ? 2 : 3;
  std::string text = amount < 0 ? "-" : "";
  for (size_t i = 0; i < digits.size(); ++i) {
    text += digits[i];
    const size_t left = digits.size() - i - 1;
    // With `left` digits still to come, 1234567 gets a separator at 6 and 3, or in Hindi at 5 and
    // 3. Testing for 3 first keeps the unsigned subtraction from wrapping.
    if (left >= 3 && (left - 3) % group == 0) text += separator;
  }
  return text;
}

std::string AmountText(std::int64_t amount) {
  return AmountText(amount, CurrentGameLanguage());
}

}  // namespace torvane
