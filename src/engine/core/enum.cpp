/*
 * Parses the text of an enum's member list into names and values, then answers lookups by
 * searching that list in order. The names are views into the text, which must therefore outlive
 * the EnumInfo, as a string literal does.
 */
#include "engine/core/enum.h"

#include "engine/core/text.h"

namespace torvane {

EnumInfo::EnumInfo(std::string_view typeName, std::string_view declaration) : typeName(typeName) {
  int next = 0;
  for (const std::string_view entry : Split(declaration, ',')) {
    const auto sides = Split(entry, '=');
    if (Trim(sides[0]).empty()) continue;
    // Counting goes on from a given value: "A, B = 5, C" yields 0, 5 and 6.
    if (sides.size() > 1) next = ParseNumber<int>(sides[1]).value();
    members.push_back({Trim(sides[0]), next++});
  }
}

std::string_view EnumInfo::NameOf(int value) const {
  // Where two members share a value, the one declared first gives the name.
  for (const Member& member : members) {
    if (member.value == value) return member.name;
  }
  return {};
}

std::optional<int> EnumInfo::ValueOf(std::string_view name) const {
  for (const Member& member : members) {
    if (member.name == name) return member.value;
  }
  return std::nullopt;
}

}  // namespace torvane
