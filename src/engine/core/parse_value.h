#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/math.h"
#include "engine/core/text.h"

// How values are written in layouts and animations. Each throws an Error that quotes the text.
// A type of your own joins by declaring a ParseValue beside it.

namespace torvane {

void ParseValue(std::string_view text, bool& value);
void ParseValue(std::string_view text, int& value);
void ParseValue(std::string_view text, float& value);
void ParseValue(std::string_view text, std::string& value);
/// "x y", or one number for both.
void ParseValue(std::string_view text, Vec2& value);
/// "x y z", "x y" (z is left as it is), or one number for all three.
void ParseValue(std::string_view text, Vec3& value);
/// "#RGB", "#RRGGBB" or "#RRGGBBAA".
void ParseValue(std::string_view text, Color& value);

int ParseEnumValue(std::string_view text, const EnumInfo& info);

template <NamedEnum E>
void ParseValue(std::string_view text, E& value) {
  value = static_cast<E>(ParseEnumValue(text, DescribeEnum(value)));
}

/// Items are separated by semicolons, or by white space if there is no semicolon.
template <class T>
void ParseValue(std::string_view text, std::vector<T>& values) {
  values.clear();
  for (const std::string_view item : text.find(';') == text.npos ? Words(text) : Split(text, ';')) {
    if (!Trim(item).empty()) ParseValue(Trim(item), values.emplace_back());
  }
}

template <class T>
T Parsed(std::string_view text) {
  T value{};
  ParseValue(text, value);
  return value;
}

}  // namespace torvane
