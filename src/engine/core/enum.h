/*
 * Gives enums their names at run time. The macro pairs an enum with a DescribeEnum overload, whose
 * EnumInfo is built from the stringized member list at the first call. The templates below find
 * that overload by argument-dependent lookup, which is why it has to stand in the enum's own
 * namespace.
 */
#pragma once

#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

/// Declares `enum class Name` at namespace scope, with names derived from this one declaration:
///
///     TORVANE_ENUM(Suit, Club, Heart, Wild = 100);
///
/// Members may be given plain decimal values.
#define TORVANE_ENUM(Name, ...)                                           \
  enum class Name { __VA_ARGS__ };                                        \
  [[maybe_unused]] inline const ::torvane::EnumInfo& DescribeEnum(Name) { \
    static const ::torvane::EnumInfo info(#Name, #__VA_ARGS__);           \
    return info;                                                          \
  }                                                                       \
  static_assert(true)

namespace torvane {

class EnumInfo {
 public:
  struct Member {
    std::string_view name;
    int value;
  };

  EnumInfo(std::string_view typeName, std::string_view declaration);

  std::string_view TypeName() const { return typeName; }
  const std::vector<Member>& Members() const { return members; }
  /// Empty for a value that no member has.
  std::string_view NameOf(int value) const;
  // The whole name must match, case included.
  std::optional<int> ValueOf(std::string_view name) const;

 private:
  std::string_view typeName;
  std::vector<Member> members;
};

// Holds for enums with a DescribeEnum overload, so a plain enum is turned away at compile time.
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
  DescribeEnum(e);
};

template <class E>
requires std::is_enum_v<E>
constexpr int Index(E value) {
  return static_cast<int>(value);
}

template <NamedEnum E>
std::string_view EnumName(E value) {
  return DescribeEnum(value).NameOf(Index(value));
}

template <NamedEnum E>
std::optional<E> EnumFromName(std::string_view name) {
  // E{} only selects the overload and need not be a member: an enum that starts at 1 works too.
  if (const auto value = DescribeEnum(E{}).ValueOf(name)) return static_cast<E>(*value);
  return std::nullopt;
}

// In the order of declaration, not of value. Two names for one value yield it twice.
template <NamedEnum E>
std::vector<E> EnumValues() {
  std::vector<E> values;
  for (const auto& member : DescribeEnum(E{}).Members()) values.push_back(static_cast<E>(member.value));
  return values;
}

}  // namespace torvane
