#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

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

/// The save can be neither read nor written as it stands, for a reason that the player can mend outside the
/// game. Nothing has been moved or changed.
class SaveUnusable : public Error {
 public:
  enum class Reason {
    /// The data folder does not exist and cannot be made.
    folderNotMade,
    /// Nothing new can be put into the data folder.
    folderNotWritable,
    /// Another running game has the save.
    inUse,
    /// The save's file cannot be read.
    notReadable,
    /// The save's file can be read but not written.
    notWritable,
    /// The save is damaged and a copy that may hold it cannot be read.
    copyNotReadable,
    /// Anything else, told by the message, which names the file.
    other,
  };

  template <class... Args>
  SaveUnusable(Reason reason, std::string place, fmt::format_string<Args...> format, Args&&... args)
      : Error(format, std::forward<Args>(args)...), reason(reason), place(std::move(place)) {}

  Reason reason;
  /// The file or folder at fault.
  std::string place;
};

/// The SQLite file behind a SettingsStore, locked against other processes while this object lives.
/// Every failure is thrown as an Error that names the file.
///
/// Each key lies in the table `settings`, one row a key, unless it begins with one of the packed prefixes:
/// those keys, which the clock rewrites every few seconds, lie together in the few rows of the table
/// `packed`, so that a commit of theirs changes one page of the file rather than one for each place in the
/// order of keys where they fall. Each row carries the number of the commit that wrote it and a checksum of
/// what it holds and that number, so that damage within a value shows. The highest such number is the save's
/// count of commits; a copy carries its count in its header too, so that a save that has fallen behind its
/// copies shows without reading them. A key found in the other table than its prefixes give, as an older
/// build kept it, moves with the next write.
class SaveFile {
 public:
  explicit SaveFile(const std::string& dataDir, SettingsStore::Plausible plausible = {},
                    std::vector<std::string> packedPrefixes = {});
  ~SaveFile();
  SaveFile(const SaveFile&) = delete;
  SaveFile& operator=(const SaveFile&) = delete;

  /// Throws DamagedSave for a file that the game cannot have written.
  SettingsStore::Values Load();
  /// Stores the given keys of `values` in one transaction, removing those that it lacks. A save from before
  /// the checksums gets all of `values`, with their sums.
  void Write(const SettingsStore::Values& values, const std::set<std::string>& keys);
  /// Moves the file to a name of its own, which is returned. The next use starts an empty save.
  std::string SetAside();
  /// Written before its rows carried checksums, and not since.
  bool WithoutChecksums() const { return withoutChecksums; }
  /// Keys that lie in the other table than their prefixes give, with their values; the next write moves them.
  const SettingsStore::Values& Misplaced() const { return misplaced; }
  std::int64_t Commits() const { return commits; }

  /// The save as it stands after the last write, checked, as the bytes of a file that needs no journal.
  /// Throws DamagedSave when the check fails.
  std::string Snapshot();
  /// Puts a snapshot beside the save as its newest copy, keeping the one before as the second unless that
  /// proves unreadable or damaged, when it is set aside instead. The snapshot is checked first and not kept
  /// when damaged (DamagedSave). A crash at any moment leaves the older copies whole. Touches only files, so
  /// it may run on another thread. Returns what it set aside, for the log, or nothing.
  static std::string KeepCopy(const std::string& savePath, const std::string& snapshot,
                              const SettingsStore::Plausible& plausible = {});
  /// Whether the newest copy beside the save holds just these bytes.
  static bool IsNewestCopy(const std::string& savePath, const std::string& snapshot);
  bool HasCopy() const;
  /// Missing, or without a single byte.
  bool IsEmpty() const;

  /// A copy that was read whole and proved sound.
  struct Copy {
    std::string file;
    std::string bytes;
    /// When the copy was taken.
    std::chrono::system_clock::time_point taken;
  };
  /// The newest copy that proves sound and holds more commits than `commits`, reading only the header of one
  /// that holds no more. Copies that prove damaged are set aside; those that cannot be read stay where they
  /// are, and the first of them is named in `unreadable`.
  std::optional<Copy> FindCopy(std::int64_t commits, std::string& unreadable);
  /// Puts a copy found sound in the place of a save that was set aside, and loads it.
  SettingsStore::Values Restore(const Copy& copy);

  const std::string& Path() const { return path; }
  /// One text of the save in that folder, of a key outside the packed prefixes, read without writing or
  /// locking anything; none when it cannot be read. For telling the player, in their own language, why the
  /// save cannot be used.
  static std::optional<std::string> PeekText(const std::string& dataDir, const std::string& key);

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
  /// Throws the SaveUnusable that explains why the save would not open, if any does.
  void ExplainRefusal() const;
  bool IsPacked(std::string_view key) const;

  std::string path;
  SettingsStore::Plausible plausible;
  int lockDescriptor = -1;
  sqlite3* database = nullptr;
  std::int64_t commits = 0;
  bool withoutChecksums = false;
  std::vector<std::string> packedPrefixes;
  /// What the table `packed` holds of the keys with those prefixes, and its rows as stored.
  SettingsStore::Values packed;
  std::vector<std::string> parts;
  SettingsStore::Values misplaced;
  bool packedTable = false;
};

}  // namespace torvane
