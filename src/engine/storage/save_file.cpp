#include "engine/storage/save_file.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <limits>
#include <string_view>

#include "engine/core/files.h"
#include "engine/core/log.h"

namespace torvane {
namespace {

namespace fs = std::filesystem;

std::string ColumnText(sqlite3_stmt* row, int column) {
  const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, column));
  return bytes ? std::string(bytes, sqlite3_column_bytes(row, column)) : std::string();
}

SettingsStore::Value ColumnValue(sqlite3_stmt* row, int column) {
  switch (sqlite3_column_type(row, column)) {
    case SQLITE_INTEGER: return sqlite3_column_int(row, column);
    case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(row, column));
    case SQLITE_NULL: return std::numeric_limits<float>::quiet_NaN();  // How SQLite stores a NaN.
    default: return ColumnText(row, column);
  }
}

int BindText(sqlite3_stmt* statement, int place, const std::string& text) {
  return sqlite3_bind_text64(statement, place, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

std::string CopyPath(const std::string& savePath, int generation) {
  return fmt::format("{}.copy-{}", savePath, generation);
}

constexpr int kCopyGenerations = 2;

/// Throws an Error naming the file unless the call succeeded.
void CheckCall(bool succeeded, const std::string& file) {
  if (!succeeded) throw Error("{}: the copy of the save cannot be written: {}", file, std::strerror(errno));
}

/// Writes the bytes and waits until the disk holds them.
void WriteSynced(const std::string& file, std::string_view bytes) {
  const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  CheckCall(descriptor >= 0, file);
  bool written = true;
  while (written && !bytes.empty()) {
    const ssize_t count = write(descriptor, bytes.data(), bytes.size());
    written = count > 0 || (count < 0 && errno == EINTR);
    if (count > 0) bytes.remove_prefix(count);
  }
  const int reason = errno;
  const bool synced = written && fsync(descriptor) == 0;
  if (!written) errno = reason;
  const bool closed = close(descriptor) == 0;
  CheckCall(synced && closed, file);
}

int BindValue(sqlite3_stmt* statement, int place, const SettingsStore::Value& value) {
  if (const auto* whole = std::get_if<int>(&value)) return sqlite3_bind_int(statement, place, *whole);
  if (const auto* real = std::get_if<float>(&value)) return sqlite3_bind_double(statement, place, *real);
  return BindText(statement, place, std::get<std::string>(value));
}

}  // namespace

SaveFile::SaveFile(const std::string& dataDir) : path(dataDir + "/save.db") {
  std::error_code error;
  fs::create_directories(dataDir, error);
  if (error) throw Error("{}: the data folder cannot be made: {}", dataDir, error.message());

  // The system drops this lock however the process ends, so a crash leaves nothing stale behind.
  lockDescriptor = open((dataDir + "/save.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (lockDescriptor < 0) {
    throw Error("{}: the data folder cannot be written: {}", dataDir, std::strerror(errno));
  }
  if (flock(lockDescriptor, LOCK_EX | LOCK_NB) != 0) {
    const int reason = errno;
    close(lockDescriptor);
    if (reason == EWOULDBLOCK) throw Error("{}: this save is in use by another running game", dataDir);
    throw Error("{}: the save cannot be locked: {}", dataDir, std::strerror(reason));
  }
}

SaveFile::~SaveFile() {
  // A clean exit folds the journal into the file, which can then be copied on its own.
  if (database) sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  Close();
  close(lockDescriptor);
}

SettingsStore::Values SaveFile::Load() {
  Open();
  SettingsStore::Values values;
  const Statement rows = Prepare("SELECT key, value FROM settings");
  while (Step(rows)) values.emplace(ColumnText(rows.get(), 0), ColumnValue(rows.get(), 1));
  return values;
}

void SaveFile::Write(const SettingsStore::Values& values, const std::set<std::string>& keys) {
  Open();
  try {
    Execute("BEGIN IMMEDIATE");
    const Statement store = Prepare("INSERT OR REPLACE INTO settings (key, value) VALUES (?1, ?2)");
    const Statement remove = Prepare("DELETE FROM settings WHERE key = ?1");
    for (const std::string& key : keys) {
      const auto found = values.find(key);
      const Statement& statement = found == values.end() ? remove : store;
      Check(BindText(statement.get(), 1, key));
      if (found != values.end()) Check(BindValue(statement.get(), 2, found->second));
      Step(statement);
      sqlite3_reset(statement.get());
    }
    Execute("COMMIT");
  } catch (const Error&) {
    sqlite3_exec(database, "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

std::string SaveFile::SetAside() {
  Close();
  std::error_code error;
  std::string aside;
  for (int number = 1; aside.empty() || fs::exists(aside, error); ++number) {
    aside = fmt::format("{}.damaged-{}", path, number);
  }
  for (const char* suffix : {"-wal", ""}) {
    if (fs::exists(path + suffix, error)) fs::rename(path + suffix, aside + suffix, error);
    if (error) throw Error("{}: the damaged save cannot be moved aside: {}", path, error.message());
  }
  return aside;
}

std::string SaveFile::Snapshot() {
  Open();
  sqlite3* opened = nullptr;
  const int result = sqlite3_open_v2(":memory:", &opened, SQLITE_OPEN_READWRITE, nullptr);
  const std::unique_ptr<sqlite3, int (*)(sqlite3*)> memory(opened, sqlite3_close);
  if (result != SQLITE_OK) throw Error("{}: cannot be copied: {}", path, sqlite3_errstr(result));
  sqlite3_backup* backup = sqlite3_backup_init(memory.get(), "main", database, "main");
  if (!backup) throw Error("{}: cannot be copied: {}", path, sqlite3_errmsg(memory.get()));
  const int copied = sqlite3_backup_step(backup, -1);
  Check(sqlite3_backup_finish(backup));
  if (copied != SQLITE_DONE) Check(copied);

  // The pages came across unread, so damage that has reached the disk since the launch shows only now.
  sqlite3_stmt* check = nullptr;
  Check(sqlite3_prepare_v2(memory.get(), "PRAGMA quick_check(1)", -1, &check, nullptr));
  const Statement checking(check, sqlite3_finalize);
  if (!Step(checking) || ColumnText(check, 0) != "ok") Check(SQLITE_CORRUPT);

  sqlite3_int64 size = 0;
  const std::unique_ptr<unsigned char, void (*)(void*)> bytes(
      sqlite3_serialize(memory.get(), "main", &size, 0), sqlite3_free);
  if (!bytes) throw Error("{}: cannot be copied: out of memory", path);
  std::string snapshot(reinterpret_cast<const char*>(bytes.get()), size);
  // The header's two format bytes say whether a journal file belongs to it; a copy stands alone.
  constexpr size_t kFormatBytes = 18;
  if (snapshot.size() > kFormatBytes + 1) snapshot.replace(kFormatBytes, 2, "\x01\x01");
  return snapshot;
}

void SaveFile::KeepCopy(const std::string& savePath, const std::string& snapshot) {
  const std::string draft = savePath + ".copy-new";
  try {
    WriteSynced(draft, snapshot);
    for (int generation = kCopyGenerations; generation > 1; --generation) {
      const std::string older = CopyPath(savePath, generation - 1);
      CheckCall(rename(older.c_str(), CopyPath(savePath, generation).c_str()) == 0 || errno == ENOENT, older);
    }
    CheckCall(rename(draft.c_str(), CopyPath(savePath, 1).c_str()) == 0, draft);
  } catch (const Error&) {
    unlink(draft.c_str());
    throw;
  }
  // The new names, too, are to outlast a power cut.
  const std::string folder = fs::path(savePath).parent_path();
  const int directory = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  CheckCall(directory >= 0, folder);
  const bool synced = fsync(directory) == 0;
  close(directory);
  CheckCall(synced, folder);
}

bool SaveFile::IsNewestCopy(const std::string& savePath, const std::string& snapshot) {
  std::error_code error;
  const std::string newest = CopyPath(savePath, 1);
  if (fs::file_size(newest, error) != snapshot.size() || error) return false;
  const auto bytes = TryReadFile(newest);
  return bytes && *bytes == snapshot;
}

bool SaveFile::HasCopy() const {
  std::error_code error;
  for (int generation = 1; generation <= kCopyGenerations; ++generation) {
    if (fs::exists(CopyPath(path, generation), error)) return true;
  }
  return false;
}

bool SaveFile::IsEmpty() const {
  std::error_code error;
  const auto size = fs::file_size(path, error);
  return error || size == 0;
}

std::optional<SaveFile::Restored> SaveFile::RestoreCopy() {
  Close();
  for (int generation = 1; generation <= kCopyGenerations; ++generation) {
    const std::string copy = CopyPath(path, generation);
    std::error_code error;
    const auto written = fs::last_write_time(copy, error);
    if (error) continue;
    fs::rename(copy, path, error);
    if (error) throw Error("{}: the copy of the save cannot be brought back: {}", copy, error.message());
    try {
      return Restored{.values = Load(), .taken = std::chrono::file_clock::to_sys(written)};
    } catch (const DamagedSave&) {
      LogWarning("{}: the copy of the save is damaged too; it is kept as {}", copy, SetAside());
    }
  }
  return std::nullopt;
}

void SaveFile::Open() {
  if (database) return;
  try {
    Check(sqlite3_open_v2(path.c_str(), &database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr));
    // Closing must not write to a file that turns out to be damaged.
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    if (sqlite3_db_readonly(database, "main") == 1) throw Error("{}: the save cannot be written", path);
    // Exclusive locking keeps the journal's index in memory, so a full disk cannot stop the save opening.
    Execute("PRAGMA locking_mode = EXCLUSIVE");
    if (const Statement check = Prepare("PRAGMA integrity_check(1)");
        !Step(check) || ColumnText(check.get(), 0) != "ok") {
      Check(SQLITE_CORRUPT);
    }
    UsePageSize();
    Execute(
        "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
        "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
  } catch (const Error&) {
    Close();
    throw;
  }
}

void SaveFile::UsePageSize() {
  const auto pragma = [this](const char* sql) {
    const Statement statement = Prepare(sql);
    return Step(statement) ? sqlite3_column_int(statement.get(), 0) : 0;
  };
  const std::string resize = fmt::format("PRAGMA page_size = {}", kPageSize);
  // A new file takes the size as it is made.
  if (pragma("PRAGMA page_count") == 0) return Execute(resize.c_str());
  if (pragma("PRAGMA page_size") == kPageSize) return;
  // A file of an older build is rewritten once, which only the rollback journal allows; it keeps the file
  // whole should the process end halfway. Where the disk has no room for that, the file keeps its pages.
  try {
    Execute(("PRAGMA journal_mode = DELETE;" + resize + "; VACUUM").c_str());
  } catch (const DamagedSave&) {
    throw;
  } catch (const Error& error) {
    LogWarning("{}; it keeps pages of {} bytes", error.what(), pragma("PRAGMA page_size"));
  }
}

void SaveFile::Close() {
  sqlite3_close(database);
  database = nullptr;
}

SaveFile::Statement SaveFile::Prepare(const char* sql) {
  sqlite3_stmt* statement = nullptr;
  Check(sqlite3_prepare_v2(database, sql, -1, &statement, nullptr));
  return {statement, sqlite3_finalize};
}

bool SaveFile::Step(const Statement& statement) {
  const int result = sqlite3_step(statement.get());
  if (result != SQLITE_ROW && result != SQLITE_DONE) Check(result);
  return result == SQLITE_ROW;
}

void SaveFile::Execute(const char* sql) {
  Check(sqlite3_exec(database, sql, nullptr, nullptr, nullptr));
}

void SaveFile::Check(int result) const {
  if (result == SQLITE_OK) return;
  // The statements are fixed, so a plain SQL error means that the file's schema is not ours.
  if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR) {
    throw DamagedSave("{}: the save is damaged", path);
  }
  throw Error("{}: cannot save: {}", path, sqlite3_errstr(result));
}

}  // namespace torvane
