#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/core/error.h"
#include "engine/storage/settings_store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace torvane {

/// The file's contents make no sense, as opposed to the disk being full or refusing access.
class DamagedSave : public Error {
 public:
  using Error::Error;
};

/// The SQLite file behind a SettingsStore, locked against other processes while this object lives.
/// Every failure is thrown as an Error that names the file.
class SaveFile {
 public:
  explicit SaveFile(const std::string& dataDir);
  ~SaveFile();
  SaveFile(const SaveFile&) = delete;
  SaveFile& operator=(const SaveFile&) = delete;

  SettingsStore::Values Load();
  /// Stores the given keys of `values` in one transaction, removing those that it lacks.
  void Write(const SettingsStore::Values& values, const std::set<std::string>& keys);
  /// Moves the file to a name of its own, which is returned. The next use starts an empty save.
  std::string SetAside();

  /// The save as it stands after the last write, checked, as the bytes of a file that needs no journal.
  /// Throws DamagedSave when the check fails.
  std::string Snapshot();
  /// Puts a snapshot beside the save as its newest copy, keeping the one before as the second. A crash at
  /// any moment leaves the older copies whole. Touches only files, so it may run on another thread.
  static void KeepCopy(const std::string& savePath, const std::string& snapshot);
  /// Whether the newest copy beside the save holds just these bytes.
  static bool IsNewestCopy(const std::string& savePath, const std::string& snapshot);
  bool HasCopy() const;
  /// Missing, or without a single byte.
  bool IsEmpty() const;

  struct Restored {
    SettingsStore::Values values;
    /// When the copy was taken.
    std::chrono::system_clock::time_point taken;
  };
  /// Puts the newest copy that proves sound in the place of a save that was set aside, and loads it. Copies
  /// that prove damaged are set aside in turn. Empty when none is left.
  std::optional<Restored> RestoreCopy();

  const std::string& Path() const { return path; }

 private:
  /// The unit that a commit writes whole, however little of it changed: small, because each commit of the
  /// clock's touches a few keys only.
  static constexpr int kPageSize = 512;

  using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

  void Open();
  /// Gives the file pages of kPageSize bytes.
  void UsePageSize();
  void Close();
  Statement Prepare(const char* sql);
  /// True when the statement gave a row.
  bool Step(const Statement& statement);
  void Execute(const char* sql);
  void Check(int result) const;

  std::string path;
  int lockDescriptor = -1;
  sqlite3* database = nullptr;
};

}  // namespace torvane
