/*
 * Turns text from layouts and animations into typed values. Single numbers go through ParseNumber
 * and vectors through one Parsed<float> per word, so both follow the same rules for signs and
 * white space. The bool, int, float and colour overloads write the target after the whole text has
 * passed, so a failure leaves it unchanged.
 */
#include "engine/core/parse_value.h"

#include <charconv>

#include "engine/core/error.h"

namespace torvane {
namespace {

template <class T>
T Number(std::string_view text, std::string_view kind) {
  if (const auto number = ParseNumber<T>(text)) return *number;
  throw Error("\"{}\" is not {}", text, kind);
}

template <class Vector>
void ParseVector(std::string_view text, Vector& value) {
  const auto words = Words(text);
  const int count = static_cast<int>(words.size());
  if (count == 0 || count > Vector::length())
    throw Error("\"{}\" is not 1 to {} numbers", text, Vector::length());
  // One number fills the whole vector. With more, components past the count keep the caller's
  // values: "1 2" read into a Vec3 leaves z alone, which ParseOver relies on.
  if (count == 1) value = Vector(Parsed<float>(words[0]));
  for (int i = 0; i < count; ++i) value[i] = Parsed<float>(words[i]);
}

}  // namespace

void ParseValue(std::string_view text, bool& value) {
  if (text != "true" && text != "false") throw Error("\"{}\" is neither true nor false", text);
  value = text == "true";
}

void ParseValue(std::string_view text, int& value) {
  value = Number<int>(text, "a whole number");
}

void ParseValue(std::string_view text, float& value) {
  value = Number<float>(text, "a number");
}

void ParseValue(std::string_view text, std::string& value) {
  value = text;
}

void ParseValue(std::string_view text, Vec2& value) {
  ParseVector(text, value);
}

void ParseValue(std::string_view text, Vec3& value) {
  ParseVector(text, value);
}

void ParseValue(std::string_view text, Color& value) {
  // The test for empty text matters because substr(1) on an empty view throws std::out_of_range.
  std::string digits(text.substr(text.empty() ? 0 : 1));
  // "#F80" becomes "FF8800" here and "FF8800FF", fully opaque, on the next line.
  if (digits.size() == 3) digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
  if (digits.size() == 6) digits += "FF";
  unsigned rgba = 0;
  const char* end = digits.data() + digits.size();
  // from_chars stops at the first character that is no hex digit, so comparing its end pointer
  // rejects "12G456FF".
  if (!text.starts_with('#') || digits.size() != 8 ||
      std::from_chars(digits.data(), end, rgba, 16).ptr != end) {
    throw Error("\"{}\" is not a colour", text);
  }
  const auto channel = [rgba](int shift) { return static_cast<float>((rgba >> shift) & 255) / 255; };
  value = {channel(24), channel(16), channel(8), channel(0)};
}

int ParseEnumValue(std::string_view text, const EnumInfo& info) {
  if (const auto value = info.ValueOf(text)) return *value;
  throw Error("\"{}\" is no {}", text, info.TypeName());
}

}  // namespace torvane
