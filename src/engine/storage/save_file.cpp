#include "engine/storage/save_file.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <limits>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/core/files.h"
#include "engine/core/log.h"

namespace torvane {
namespace {

namespace fs = std::filesystem;

std::string ColumnText(sqlite3_stmt* row, int column) {
  const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, column));
  return bytes ? std::string(bytes, sqlite3_column_bytes(row, column)) : std::string();
}

int BindText(sqlite3_stmt* statement, int place, const std::string& text) {
  return sqlite3_bind_text64(statement, place, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

int BindValue(sqlite3_stmt* statement, int place, const SettingsStore::Value& value) {
  if (const auto* whole = std::get_if<int>(&value)) return sqlite3_bind_int(statement, place, *whole);
  if (const auto* real = std::get_if<float>(&value)) return sqlite3_bind_double(statement, place, *real);
  return BindText(statement, place, std::get<std::string>(value));
}

/// A checksum of the key, the value with its type, and the number of the commit that wrote it, taken eight
/// bytes at a time as FNV-1a takes one, and mixed at the end so that every bit reaches the 32 kept. A NaN is
/// stored as NULL, so it counts as a type of its own.
std::int32_t Checksum(std::string_view key, const SettingsStore::Value& value, std::int64_t written) {
  std::uint64_t sum = 14695981039346656037u;
  const auto addNumber = [&](std::uint64_t number) { sum = (sum ^ number) * 1099511628211u; };
  const auto addText = [&](std::string_view text) {
    addNumber(text.size());
    for (; text.size() >= sizeof(std::uint64_t); text.remove_prefix(sizeof(std::uint64_t))) {
      std::uint64_t word = 0;
      std::memcpy(&word, text.data(), sizeof word);
      addNumber(word);
    }
    std::uint64_t rest = 0;
    std::memcpy(&rest, text.data(), text.size());
    addNumber(rest);
  };
  addText(key);
  if (const auto* whole = std::get_if<int>(&value)) {
    addNumber(SQLITE_INTEGER);
    addNumber(static_cast<std::uint64_t>(*whole));
  } else if (const auto* real = std::get_if<float>(&value); real && std::isnan(*real)) {
    addNumber(SQLITE_NULL);
  } else if (real) {
    addNumber(SQLITE_FLOAT);
    addNumber(std::bit_cast<std::uint64_t>(static_cast<double>(*real)));
  } else {
    addNumber(SQLITE_TEXT);
    addText(std::get<std::string>(value));
  }
  addNumber(static_cast<std::uint64_t>(written));
  // The finishing steps of MurmurHash3, then folded to 32 bits, which SQLite stores in four bytes: a damaged
  // row still passes only once in 4 billion.
  sum ^= sum >> 33;
  sum *= 0xff51afd7ed558ccdu;
  sum ^= sum >> 33;
  sum *= 0xc4ceb9fe1a85ec53u;
  sum ^= sum >> 33;
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(sum ^ (sum >> 32)));
}

/// What a save holds, once it has proved to be what the game writes.
struct Contents {
  SettingsStore::Values values;
  std::int64_t commits = 0;
  bool withoutChecksums = false;
};

/// Throws DamagedSave unless the value is one that SetInt, SetFloat or SetString can have stored.
SettingsStore::Value ColumnValue(sqlite3_stmt* row, int column, const std::string& name) {
  switch (sqlite3_column_type(row, column)) {
    case SQLITE_INTEGER: {
      const sqlite3_int64 whole = sqlite3_column_int64(row, column);
      if (!std::in_range<int>(whole)) throw DamagedSave("{}: the save is damaged: {} is no int", name, whole);
      return static_cast<int>(whole);
    }
    case SQLITE_FLOAT: {
      const double real = sqlite3_column_double(row, column);
      if (std::abs(real) > std::numeric_limits<float>::max()) {
        throw DamagedSave("{}: the save is damaged: {} is no float", name, real);
      }
      return static_cast<float>(real);
    }
    case SQLITE_NULL: return std::numeric_limits<float>::quiet_NaN();  // How SQLite stores a NaN.
    case SQLITE_TEXT: return ColumnText(row, column);
    default: throw DamagedSave("{}: the save is damaged: a value is neither a number nor a text", name);
  }
}

/// Reads every row of an opened save whose pages have passed SQLite's own check, and checks each. Only
/// `keep` fills in the values.
Contents ReadContents(sqlite3* database, const std::string& name, const SettingsStore::Plausible& plausible,
                      bool keep = true) {
  Contents contents;
  sqlite3_stmt* prepared = nullptr;
  if (sqlite3_prepare_v2(database, "SELECT key, value, written, sum FROM settings", -1, &prepared, nullptr) !=
      SQLITE_OK) {
    contents.withoutChecksums = true;
    if (sqlite3_prepare_v2(database, "SELECT key, value FROM settings", -1, &prepared, nullptr) !=
        SQLITE_OK) {
      sqlite3_finalize(prepared);
      throw DamagedSave("{}: the save is damaged: it has no table of settings", name);
    }
  }
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> rows(prepared, sqlite3_finalize);
  int result = SQLITE_OK;
  while ((result = sqlite3_step(prepared)) == SQLITE_ROW) {
    if (sqlite3_column_type(prepared, 0) != SQLITE_TEXT) throw DamagedSave("{}: the save is damaged", name);
    std::string key = ColumnText(prepared, 0);
    SettingsStore::Value value = ColumnValue(prepared, 1, name);
    if (!contents.withoutChecksums) {
      const sqlite3_int64 written = sqlite3_column_int64(prepared, 2);
      if (sqlite3_column_type(prepared, 2) != SQLITE_INTEGER ||
          sqlite3_column_type(prepared, 3) != SQLITE_INTEGER || written < 1 ||
          sqlite3_column_int64(prepared, 3) != Checksum(key, value, written)) {
        throw DamagedSave("{}: the save is damaged: the checksum of {} fails", name, key);
      }
      contents.commits = std::max<std::int64_t>(contents.commits, written);
    }
    if (plausible && !plausible(key, value)) {
      throw DamagedSave("{}: the save is damaged: {} cannot hold what it holds", name, key);
    }
    if (keep) contents.values.emplace(std::move(key), std::move(value));
  }
  if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB) throw DamagedSave("{}: the save is damaged", name);
  if (result != SQLITE_DONE) throw Error("{}: cannot be read: {}", name, sqlite3_errstr(result));
  return contents;
}

/// True when SQLite finds every page in order. The quick check leaves out only what indexes would need, and
/// the table has none.
bool PagesSound(sqlite3* database) {
  sqlite3_stmt* prepared = nullptr;
  if (sqlite3_prepare_v2(database, "PRAGMA quick_check(1)", -1, &prepared, nullptr) != SQLITE_OK) {
    sqlite3_finalize(prepared);
    return false;
  }
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> check(prepared, sqlite3_finalize);
  return sqlite3_step(prepared) == SQLITE_ROW && ColumnText(prepared, 0) == "ok";
}

/// Where a copy keeps its count of commits: the header's user version, four bytes, most significant first.
constexpr size_t kCountOffset = 60;

std::int64_t HeaderCommits(std::string_view header) {
  if (header.size() < kCountOffset + 4) return 0;
  std::uint32_t count = 0;
  for (size_t i = 0; i < 4; ++i) count = count << 8 | static_cast<unsigned char>(header[kCountOffset + i]);
  return count;
}

/// Checks the bytes of a copy as a whole, and its pages too unless they were checked already. The values are
/// left out: what comes back is loaded from the file it becomes.
Contents CheckCopy(const std::string& bytes, const std::string& name,
                   const SettingsStore::Plausible& plausible, bool pagesChecked = false) {
  sqlite3* opened = nullptr;
  const int result = sqlite3_open_v2(":memory:", &opened, SQLITE_OPEN_READWRITE, nullptr);
  const std::unique_ptr<sqlite3, int (*)(sqlite3*)> memory(opened, sqlite3_close);
  if (result != SQLITE_OK) throw Error("{}: cannot be read: {}", name, sqlite3_errstr(result));
  // Read only, so SQLite works on the bytes where they lie.
  auto* data = reinterpret_cast<unsigned char*>(const_cast<char*>(bytes.data()));
  if (sqlite3_deserialize(memory.get(), "main", data, bytes.size(), bytes.size(),
                          SQLITE_DESERIALIZE_READONLY) != SQLITE_OK ||
      (!pagesChecked && !PagesSound(memory.get()))) {
    throw DamagedSave("{}: the copy is damaged", name);
  }
  // The count in the header only tells whether the copy is worth reading: the rows' own numbers count.
  return ReadContents(memory.get(), name, plausible, false);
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

/// Makes the names of files in the folder outlast a power cut.
void SyncFolder(const std::string& file) {
  const std::string folder = fs::path(file).parent_path();
  const int directory = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  CheckCall(directory >= 0, folder);
  const bool synced = fsync(directory) == 0;
  close(directory);
  CheckCall(synced, folder);
}

/// At most `limit` bytes of a plain file, or nothing when it cannot be read.
std::optional<std::string> ReadPlainFile(const std::string& file, size_t limit = SIZE_MAX) {
  const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return std::nullopt;
  struct stat status {};
  std::optional<std::string> bytes;
  if (fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode)) {
    bytes.emplace(std::min<size_t>(status.st_size, limit), '\0');
    size_t done = 0;
    while (done < bytes->size()) {
      const ssize_t count = read(descriptor, bytes->data() + done, bytes->size() - done);
      if (count < 0 && errno == EINTR) continue;
      if (count <= 0) break;
      done += count;
    }
    if (done < bytes->size()) bytes.reset();
  }
  close(descriptor);
  return bytes;
}

/// Gives a file beside the save a name of the damaged files that no other holds, and returns that name.
std::string MoveAside(const std::string& file, const std::string& savePath) {
  for (int number = 1;; ++number) {
    std::string aside = fmt::format("{}.damaged-{}", savePath, number);
    if (renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0) return aside;
    if (errno != EEXIST)
      throw Error("{}: the damaged file cannot be moved aside: {}", file, std::strerror(errno));
  }
}

}  // namespace

SaveFile::SaveFile(const std::string& dataDir, SettingsStore::Plausible plausible)
    : path(dataDir + "/save.db"), plausible(std::move(plausible)) {
  std::error_code error;
  fs::create_directories(dataDir, error);
  if (error) {
    throw SaveUnusable(SaveUnusable::Reason::folderNotMade, dataDir, "{}: the data folder cannot be made: {}",
                       dataDir, error.message());
  }

  // The system drops this lock however the process ends, so a crash leaves nothing stale behind.
  lockDescriptor = open((dataDir + "/save.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (lockDescriptor < 0) {
    throw SaveUnusable(SaveUnusable::Reason::folderNotWritable, dataDir,
                       "{}: the data folder cannot be written: {}", dataDir, std::strerror(errno));
  }
  if (flock(lockDescriptor, LOCK_EX | LOCK_NB) != 0) {
    const int reason = errno;
    close(lockDescriptor);
    if (reason == EWOULDBLOCK) {
      throw SaveUnusable(SaveUnusable::Reason::inUse, dataDir,
                         "{}: this save is in use by another running game", dataDir);
    }
    throw SaveUnusable(SaveUnusable::Reason::folderNotWritable, dataDir, "{}: the save cannot be locked: {}",
                       dataDir, std::strerror(reason));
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
  Contents contents = ReadContents(database, path, plausible);
  commits = contents.commits;
  withoutChecksums = contents.withoutChecksums;
  return std::move(contents.values);
}

void SaveFile::Write(const SettingsStore::Values& values, const std::set<std::string>& keys) {
  Open();
  try {
    Execute("BEGIN IMMEDIATE");
    std::set<std::string> writing = keys;
    if (withoutChecksums) {
      Execute("ALTER TABLE settings ADD COLUMN written INTEGER; ALTER TABLE settings ADD COLUMN sum INTEGER");
      for (const auto& entry : values) writing.insert(entry.first);
    }
    const std::int64_t number = commits + 1;
    bool stored = false;
    const Statement store =
        Prepare("INSERT OR REPLACE INTO settings (key, value, written, sum) VALUES (?1, ?2, ?3, ?4)");
    const Statement remove = Prepare("DELETE FROM settings WHERE key = ?1");
    for (const std::string& key : writing) {
      const auto found = values.find(key);
      const Statement& statement = found == values.end() ? remove : store;
      Check(BindText(statement.get(), 1, key));
      if (found != values.end()) {
        Check(BindValue(statement.get(), 2, found->second));
        Check(sqlite3_bind_int64(statement.get(), 3, number));
        Check(sqlite3_bind_int64(statement.get(), 4, Checksum(key, found->second, number)));
        stored = true;
      }
      Step(statement);
      sqlite3_reset(statement.get());
    }
    Execute("COMMIT");
    if (stored) commits = number;
    withoutChecksums = false;
  } catch (const Error&) {
    sqlite3_exec(database, "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

std::string SaveFile::SetAside() {
  Close();
  std::error_code error;
  if (!fs::exists(path, error)) {
    // Only a journal without its file can be left; without either, the save is named where it was.
    return fs::exists(path + "-wal", error) ? MoveAside(path + "-wal", path) : path;
  }
  const std::string aside = MoveAside(path, path);
  if (fs::exists(path + "-wal", error)) fs::rename(path + "-wal", aside + "-wal", error);
  if (error) throw Error("{}: the damaged save cannot be moved aside: {}", path, error.message());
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
  if (snapshot.size() >= kCountOffset + 4) {
    const auto count = static_cast<std::uint32_t>(std::min<std::int64_t>(commits, UINT32_MAX));
    for (size_t i = 0; i < 4; ++i) snapshot[kCountOffset + i] = static_cast<char>(count >> (24 - 8 * i));
  }
  return snapshot;
}

std::string SaveFile::KeepCopy(const std::string& savePath, const std::string& snapshot,
                               const SettingsStore::Plausible& plausible) {
  // The frame checked its pages as it took it.
  CheckCopy(snapshot, savePath, plausible, true);
  std::string setAside;
  const std::string draft = savePath + ".copy-new";
  try {
    WriteSynced(draft, snapshot);
    for (int generation = kCopyGenerations; generation > 1; --generation) {
      const std::string older = CopyPath(savePath, generation - 1);
      std::error_code error;
      if (!fs::exists(fs::symlink_status(older, error))) continue;
      // Only a copy that is still sound is worth keeping longer.
      bool sound = false;
      if (const auto bytes = ReadPlainFile(older)) {
        try {
          CheckCopy(*bytes, older, plausible);
          sound = true;
        } catch (const Error&) {
        }
      }
      if (sound) {
        CheckCall(rename(older.c_str(), CopyPath(savePath, generation).c_str()) == 0, older);
      } else {
        setAside = fmt::format("{}: the copy is unreadable or damaged; it is kept as {}", older,
                               MoveAside(older, savePath));
      }
    }
    CheckCall(rename(draft.c_str(), CopyPath(savePath, 1).c_str()) == 0, draft);
  } catch (const Error&) {
    unlink(draft.c_str());
    throw;
  }
  SyncFolder(savePath);
  return setAside;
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

std::optional<SaveFile::Copy> SaveFile::FindCopy(std::int64_t fewerCommits, std::string& unreadable) {
  constexpr size_t kHeaderBytes = 100;
  for (int generation = 1; generation <= kCopyGenerations; ++generation) {
    const std::string copy = CopyPath(path, generation);
    std::error_code error;
    if (!fs::exists(fs::symlink_status(copy, error))) continue;
    // Almost always the copies hold what the save holds, so a launch reads no more than their headers.
    if (fewerCommits >= 0) {
      const auto header = ReadPlainFile(copy, kHeaderBytes);
      if (!header || HeaderCommits(*header) <= fewerCommits) continue;
    }
    const auto bytes = ReadPlainFile(copy);
    if (!bytes) {
      LogWarning("{}: the copy of the save cannot be read; it is left where it is", copy);
      if (unreadable.empty()) unreadable = copy;
      continue;
    }
    try {
      if (CheckCopy(*bytes, copy, plausible).commits <= fewerCommits) continue;
    } catch (const DamagedSave& damage) {
      LogWarning("{}; it is kept as {}", damage.what(), MoveAside(copy, path));
      continue;
    }
    const auto written = fs::last_write_time(copy, error);
    return Copy{.file = copy,
                .bytes = *bytes,
                .taken = error ? std::chrono::system_clock::now() : std::chrono::file_clock::to_sys(written)};
  }
  return std::nullopt;
}

SettingsStore::Values SaveFile::Restore(const Copy& copy) {
  Close();
  // Written anew rather than moved, so that the save belongs to the player whoever owned the copy.
  const std::string draft = path + ".restored";
  try {
    WriteSynced(draft, copy.bytes);
    CheckCall(rename(draft.c_str(), path.c_str()) == 0, draft);
  } catch (const Error&) {
    unlink(draft.c_str());
    throw Error("{}: the copy of the save cannot be brought back: {}", copy.file, std::strerror(errno));
  }
  // It is the save now, and the copies beside it are older.
  unlink(copy.file.c_str());
  SyncFolder(path);
  return Load();
}

std::optional<std::string> SaveFile::PeekText(const std::string& dataDir, const std::string& key) {
  sqlite3* opened = nullptr;
  // Immutable: SQLite then makes no journal's index and takes no lock, which a folder that cannot be written
  // would refuse.
  const std::string uri = "file:" + dataDir + "/save.db?immutable=1";
  const int result = sqlite3_open_v2(uri.c_str(), &opened, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
  const std::unique_ptr<sqlite3, int (*)(sqlite3*)> database(opened, sqlite3_close);
  sqlite3_stmt* prepared = nullptr;
  if (result != SQLITE_OK || sqlite3_prepare_v2(database.get(), "SELECT value FROM settings WHERE key = ?1",
                                                -1, &prepared, nullptr) != SQLITE_OK) {
    sqlite3_finalize(prepared);
    return std::nullopt;
  }
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> row(prepared, sqlite3_finalize);
  if (BindText(prepared, 1, key) != SQLITE_OK || sqlite3_step(prepared) != SQLITE_ROW ||
      sqlite3_column_type(prepared, 0) != SQLITE_TEXT) {
    return std::nullopt;
  }
  return ColumnText(prepared, 0);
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
    bool fresh = false;
    if (const Statement schema = Prepare("SELECT count(*) FROM sqlite_master"); Step(schema)) {
      fresh = sqlite3_column_int(schema.get(), 0) == 0;
    }
    UsePageSize();
    Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
    if (fresh) {
      // Only a file without a single table is new; one whose tables are not the game's is damaged.
      Execute(
          "CREATE TABLE settings (key TEXT PRIMARY KEY, value, written INTEGER, sum INTEGER) WITHOUT ROWID");
      withoutChecksums = false;
    } else {
      sqlite3_stmt* probe = nullptr;
      withoutChecksums =
          sqlite3_prepare_v2(database, "SELECT written, sum FROM settings", -1, &probe, nullptr) != SQLITE_OK;
      sqlite3_finalize(probe);
      if (withoutChecksums) {
        Prepare("SELECT key, value FROM settings");
      }
    }
  } catch (const DamagedSave&) {
    Close();
    throw;
  } catch (const Error&) {
    Close();
    ExplainRefusal();
    throw;
  }
}

void SaveFile::ExplainRefusal() const {
  const std::string folder = fs::path(path).parent_path();
  struct stat status {};
  if (stat(path.c_str(), &status) == 0) {
    if (S_ISDIR(status.st_mode) || access(path.c_str(), R_OK) != 0) {
      throw SaveUnusable(SaveUnusable::Reason::notReadable, path, "{}: the save cannot be read", path);
    }
    if (access(path.c_str(), W_OK) != 0) {
      throw SaveUnusable(SaveUnusable::Reason::notWritable, path, "{}: the save cannot be written", path);
    }
  }
  if (access(folder.c_str(), W_OK) != 0) {
    throw SaveUnusable(SaveUnusable::Reason::folderNotWritable, folder,
                       "{}: the data folder cannot be written", folder);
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
