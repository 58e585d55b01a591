#pragma once

#include <string>
#include <string_view>

namespace torvane {

/// The one definition of a saved whole number or flag: its key and its default.
///
///     const SavedInt kLevelStar("LevelStar");
///     kLevelStar[12].Set(3);  // "LevelStar12"
class SavedInt {
 public:
  explicit SavedInt(std::string key, int fallback = 0) : key(std::move(key)), fallback(fallback) {}

  /// The member of a family of keys that has this appended.
  SavedInt operator[](int number) const { return (*this)[std::to_string(number)]; }
  SavedInt operator[](std::string_view suffix) const {
    return SavedInt(std::string(key).append(suffix), fallback);
  }

  int Get() const;
  void Set(int value) const;
  /// Stops at the ends of the int range.
  void Add(int change) const;

  /// A flag is set only while it holds exactly 1.
  bool IsSet() const { return Get() == 1; }
  void SetFlag(bool value = true) const { Set(value ? 1 : 0); }

 private:
  std::string key;
  int fallback;
};

/// The sum, held within the int range.
int SaturatingAdd(int a, int b);

}  // namespace torvane
