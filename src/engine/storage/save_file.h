#pragma once

#include <memory>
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

 private:
  using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

  void Open();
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
