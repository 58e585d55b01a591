#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace torvane {

class SaveFile;

/// Everything the game remembers between runs. Reads and writes touch only memory; Commit() puts all
/// writes since the last commit on disk together, so a purchase is never half saved.
class SettingsStore {
 public:
  using Value = std::variant<int, float, std::string>;
  using Values = std::map<std::string, Value, std::less<>>;

  /// Keeps nothing beyond its own lifetime.
  SettingsStore();
  /// Throws an Error when the folder cannot be written or another process has the save open.
  explicit SettingsStore(const std::string& dataDir);
  ~SettingsStore();

  /// A missing key and a value of another type both read as `fallback`.
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = "") const;

  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);

  bool HasKey(std::string_view key) const { return values.contains(key); }
  void DeleteKey(std::string_view key);
  const Values& All() const { return values; }

  /// False when the disk refused; the writes then stay pending for the next commit.
  bool Commit();

  /// Why the last commit failed; empty while saving works.
  const std::string& CommitFailure() const { return commitFailure; }
  /// Where a save that was found damaged on opening now lies; empty when it was sound.
  const std::string& DamagedFile() const { return damagedFile; }

 private:
  void Set(std::string_view key, Value value);

  Values values;
  std::set<std::string> changedKeys;
  std::unique_ptr<SaveFile> file;
  std::string commitFailure;
  std::string damagedFile;
};

}  // namespace torvane
