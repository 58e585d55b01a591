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
  /// The rows of the table `settings`.
  SettingsStore::Values values;
  /// What the rows of the table `packed` hold, and those rows as stored, in order.
  SettingsStore::Values packed;
  std::vector<std::string> parts;
  std::int64_t commits = 0;
  bool withoutChecksums = false;
};

// A row of `packed` holds keys in order. Each key is told by how many bytes it drops from the end of the key
// before it in that row and the bytes that it adds: one byte holds both counts when fewer than 8 are dropped
// and fewer than 15 added. A tag follows, whose three low bits give the type of the value, and the value. A
// text's tag holds its length above them, as does that of a text in half bytes, the form of numbers written
// as text ("9.27aa"), which takes whichever is shorter.
enum PackedType : std::uint64_t { packedInt, packedFloat, packedDecimal, packedText, packedHalves };

/// The most bytes of keys and values in a row of `packed`: with the row's other columns, that fits within a
/// page of 512 bytes, so that a commit that changes one row writes one page.
constexpr size_t kPartBytes = 456;

/// A row's number is its order among the rows.
constexpr const char* kCreatePacked =
    "CREATE TABLE packed (part INTEGER PRIMARY KEY, data BLOB, written INTEGER, sum INTEGER)";

/// The characters that a half byte stands for in a text in half bytes; the last half byte is followed by two
/// that hold any other character.
constexpr std::string_view kHalves = "0123456789.-abc";

void AddVarint(std::string& bytes, std::uint64_t number) {
  for (; number >= 0x80; number >>= 7) bytes += static_cast<char>((number & 0x7f) | 0x80);
  bytes += static_cast<char>(number);
}

/// A text that is a whole number as the game writes it, such as a moment in ticks: no sign, no leading zero.
std::optional<std::uint64_t> AsDecimal(std::string_view text) {
  if (text.empty() || text.size() > 19 || (text[0] == '0' && text.size() > 1)) return std::nullopt;
  std::uint64_t number = 0;
  for (const char digit : text) {
    if (digit < '0' || digit > '9') return std::nullopt;
    number = number * 10 + static_cast<std::uint64_t>(digit - '0');
  }
  return number;
}

std::vector<std::uint8_t> AsHalves(std::string_view text) {
  std::vector<std::uint8_t> halves;
  for (const char character : text) {
    const size_t place = kHalves.find(character);
    if (place != std::string_view::npos) {
      halves.push_back(static_cast<std::uint8_t>(place));
    } else {
      halves.push_back(static_cast<std::uint8_t>(kHalves.size()));
      halves.push_back(static_cast<std::uint8_t>(static_cast<unsigned char>(character) >> 4));
      halves.push_back(static_cast<std::uint8_t>(character & 0xf));
    }
  }
  return halves;
}

void AddPacked(std::string& bytes, std::string_view before, std::string_view key,
               const SettingsStore::Value& value) {
  const size_t kept = std::ranges::mismatch(before, key).in2 - key.begin();
  const size_t added = key.size() - kept;
  AddVarint(bytes, (before.size() - kept) << 4 | std::min<size_t>(added, 15));
  if (added >= 15) AddVarint(bytes, added - 15);
  bytes += key.substr(kept);
  if (const auto* whole = std::get_if<int>(&value)) {
    AddVarint(bytes, packedInt);
    // Zigzag, so that a small negative number takes few bytes too.
    AddVarint(bytes, (static_cast<std::uint32_t>(*whole) << 1) ^ static_cast<std::uint32_t>(*whole >> 31));
  } else if (const auto* real = std::get_if<float>(&value)) {
    AddVarint(bytes, packedFloat);
    const auto bits = std::bit_cast<std::uint32_t>(*real);
    for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(bits >> shift);
  } else if (const auto& text = std::get<std::string>(value); const auto decimal = AsDecimal(text)) {
    AddVarint(bytes, packedDecimal);
    AddVarint(bytes, *decimal);
  } else if (const auto halves = AsHalves(text); (halves.size() + 1) / 2 < text.size()) {
    AddVarint(bytes, halves.size() << 3 | packedHalves);
    for (size_t i = 0; i < halves.size(); i += 2) {
      bytes += static_cast<char>(halves[i] << 4 | (i + 1 < halves.size() ? halves[i + 1] : 0));
    }
  } else {
    AddVarint(bytes, text.size() << 3 | packedText);
    bytes += text;
  }
}

/// The rows of `packed` that hold these values, in order, each no longer than kPartBytes unless a single key
/// and value are.
std::vector<std::string> Pack(const SettingsStore::Values& values) {
  std::vector<std::string> parts;
  std::string_view before;
  std::string entry;
  for (const auto& [key, value] : values) {
    entry.clear();
    AddPacked(entry, before, key, value);
    if (parts.empty() || parts.back().size() + entry.size() > kPartBytes) {
      // Each row stands alone, so its first key is whole.
      entry.clear();
      AddPacked(entry, {}, key, value);
      parts.emplace_back();
    }
    parts.back() += entry;
    before = key;
  }
  return parts;
}

/// Reads one row that Pack wrote into `values`, which holds the rows before it. Throws DamagedSave for bytes
/// that it cannot have written.
void Unpack(std::string_view bytes, SettingsStore::Values& values, const std::string& name) {
  const auto damaged = [&] {
    return DamagedSave("{}: the save is damaged: a packed row cannot be read", name);
  };
  const auto varint = [&] {
    std::uint64_t number = 0;
    for (int shift = 0;; shift += 7) {
      if (bytes.empty() || shift > 63) throw damaged();
      const auto byte = static_cast<unsigned char>(bytes.front());
      bytes.remove_prefix(1);
      number |= std::uint64_t{byte & 0x7fu} << shift;
      if (byte < 0x80) return number;
    }
  };
  const auto take = [&](std::uint64_t count) {
    if (count > bytes.size()) throw damaged();
    const std::string_view taken = bytes.substr(0, count);
    bytes.remove_prefix(count);
    return taken;
  };
  std::string_view before;
  while (!bytes.empty()) {
    const std::uint64_t head = varint();
    const std::uint64_t dropped = head >> 4;
    std::uint64_t added = head & 15;
    if (added == 15) added += varint();
    if (dropped > before.size()) throw damaged();
    std::string key(before.substr(0, before.size() - dropped));
    key += take(added);
    // In order and each once, as a map holds them.
    if (!values.empty() && key <= values.rbegin()->first) throw damaged();
    SettingsStore::Value value;
    const std::uint64_t tag = varint();
    switch (tag & 7) {
      case packedInt: {
        const std::uint64_t zigzag = varint();
        if (tag != packedInt || zigzag > UINT32_MAX) throw damaged();
        value = static_cast<int>(static_cast<std::uint32_t>(zigzag >> 1) ^
                                 -static_cast<std::uint32_t>(zigzag & 1));
        break;
      }
      case packedFloat: {
        if (tag != packedFloat) throw damaged();
        std::uint32_t bits = 0;
        const std::string_view four = take(4);
        for (int i = 3; i >= 0; --i) bits = bits << 8 | static_cast<unsigned char>(four[i]);
        value = std::bit_cast<float>(bits);
        break;
      }
      case packedDecimal: {
        const std::uint64_t number = varint();
        if (tag != packedDecimal || number > 9'999'999'999'999'999'999u) throw damaged();
        value = std::to_string(number);
        break;
      }
      case packedText: value = std::string(take(tag >> 3)); break;
      case packedHalves: {
        const std::uint64_t count = tag >> 3;
        const std::string_view stored = take((count + 1) / 2);
        const auto half = [&](std::uint64_t i) {
          const auto byte = static_cast<unsigned char>(stored[i / 2]);
          return i % 2 ? byte & 15 : byte >> 4;
        };
        std::string text;
        for (std::uint64_t i = 0; i < count; ++i) {
          const int code = half(i);
          if (code < static_cast<int>(kHalves.size())) {
            text += kHalves[code];
          } else if (i + 2 < count) {
            text += static_cast<char>(half(i + 1) << 4 | half(i + 2));
            i += 2;
          } else {
            throw damaged();
          }
        }
        value = std::move(text);
        break;
      }
      default: throw damaged();
    }
    before = values.emplace_hint(values.end(), std::move(key), std::move(value))->first;
  }
}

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

/// Reads the rows of `packed`, if the save has that table, into `contents`, checking each.
void ReadPacked(sqlite3* database, const std::string& name, Contents& contents) {
  sqlite3_stmt* prepared = nullptr;
  bool packedTable = false;
  if (sqlite3_prepare_v2(database, "SELECT name FROM sqlite_master WHERE type = 'table'", -1, &prepared,
                         nullptr) == SQLITE_OK) {
    while (sqlite3_step(prepared) == SQLITE_ROW) {
      const std::string table = ColumnText(prepared, 0);
      packedTable = packedTable || table == "packed";
      // A save of an older build has no table `packed` yet. A table of another name is one of ours renamed.
      if (table != "settings" && table != "packed" && !table.starts_with("sqlite_")) {
        sqlite3_finalize(prepared);
        throw DamagedSave("{}: the save is damaged: it holds a table that the game does not write", name);
      }
    }
  }
  sqlite3_finalize(prepared);
  if (!packedTable) return;
  if (sqlite3_prepare_v2(database, "SELECT part, data, written, sum FROM packed ORDER BY part", -1, &prepared,
                         nullptr) != SQLITE_OK) {
    sqlite3_finalize(prepared);
    throw DamagedSave("{}: the save is damaged: its table of packed settings is not the game's", name);
  }
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> rows(prepared, sqlite3_finalize);
  int result = SQLITE_OK;
  while ((result = sqlite3_step(prepared)) == SQLITE_ROW) {
    const sqlite3_int64 part = sqlite3_column_int64(prepared, 0);
    const sqlite3_int64 written = sqlite3_column_int64(prepared, 2);
    std::string bytes = ColumnText(prepared, 1);
    // The rows are numbered from 0 with none left out, so a row lost shows too.
    if (part != static_cast<sqlite3_int64>(contents.parts.size()) ||
        sqlite3_column_type(prepared, 1) != SQLITE_BLOB ||
        sqlite3_column_type(prepared, 2) != SQLITE_INTEGER ||
        sqlite3_column_type(prepared, 3) != SQLITE_INTEGER || written < 1 ||
        sqlite3_column_int64(prepared, 3) != Checksum(std::to_string(part), bytes, written)) {
      throw DamagedSave("{}: the save is damaged: the checksum of packed row {} fails", name, part);
    }
    contents.commits = std::max<std::int64_t>(contents.commits, written);
    Unpack(bytes, contents.packed, name);
    contents.parts.push_back(std::move(bytes));
  }
  if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB) throw DamagedSave("{}: the save is damaged", name);
  if (result != SQLITE_DONE) throw Error("{}: cannot be read: {}", name, sqlite3_errstr(result));
}

/// Reads every row of an opened save whose pages have passed SQLite's own check, and checks each. Only
/// `keep` fills in the values of `settings`; those of `packed` are few.
Contents ReadContents(sqlite3* database, const std::string& name, const SettingsStore::Plausible& plausible,
                      bool keep = true) {
  Contents contents;
  ReadPacked(database, name, contents);
  for (const auto& [key, value] : contents.packed) {
    if (plausible && !plausible(key, value)) {
      throw DamagedSave("{}: the save is damaged: {} cannot hold what it holds", name, key);
    }
  }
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
    if (!contents.packed.empty() && contents.packed.contains(key)) {
      throw DamagedSave("{}: the save is damaged: {} is kept twice", name, key);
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

SaveFile::SaveFile(const std::string& dataDir, SettingsStore::Plausible plausible,
                   std::vector<std::string> packedPrefixes)
    : path(dataDir + "/save.db"), plausible(std::move(plausible)), packedPrefixes(std::move(packedPrefixes)) {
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
  packed.clear();
  misplaced.clear();
  for (auto& [key, value] : contents.packed) (IsPacked(key) ? packed : misplaced).emplace(key, value);
  parts = std::move(contents.parts);
  for (const auto& [key, value] : contents.values) {
    if (IsPacked(key)) misplaced.emplace(key, value);
  }
  contents.values.merge(contents.packed);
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
    if (!packedTable) Execute(kCreatePacked);
    // A key kept in the other table moves with this commit, as it was unless written now.
    for (const auto& entry : misplaced) writing.insert(entry.first);
    const std::int64_t number = commits + 1;
    bool stored = false;
    const Statement store =
        Prepare("INSERT OR REPLACE INTO settings (key, value, written, sum) VALUES (?1, ?2, ?3, ?4)");
    const Statement remove = Prepare("DELETE FROM settings WHERE key = ?1");
    SettingsStore::Values nextPacked = packed;
    for (const std::string& key : writing) {
      const SettingsStore::Value* value = nullptr;
      if (const auto found = values.find(key); found != values.end()) {
        value = &found->second;
      } else if (const auto kept = misplaced.find(key); kept != misplaced.end() && !keys.contains(key)) {
        value = &kept->second;
      }
      if (IsPacked(key)) {
        if (value) {
          nextPacked.insert_or_assign(key, *value);
        } else {
          nextPacked.erase(key);
        }
        if (!misplaced.contains(key)) continue;
        // Kept in `settings` by an older build.
        value = nullptr;
      }
      const Statement& statement = value ? store : remove;
      Check(BindText(statement.get(), 1, key));
      if (value) {
        Check(BindValue(statement.get(), 2, *value));
        Check(sqlite3_bind_int64(statement.get(), 3, number));
        Check(sqlite3_bind_int64(statement.get(), 4, Checksum(key, *value, number)));
        stored = true;
      }
      Step(statement);
      sqlite3_reset(statement.get());
    }
    std::vector<std::string> nextParts = Pack(nextPacked);
    if (nextParts != parts) {
      const Statement storePart = Prepare("INSERT OR REPLACE INTO packed VALUES (?1, ?2, ?3, ?4)");
      std::vector<size_t> changed;
      for (size_t part = 0; part < nextParts.size(); ++part) {
        if (part >= parts.size() || nextParts[part] != parts[part]) changed.push_back(part);
      }
      // A commit that only drops rows still stamps one, so that the save's count of commits holds.
      if (changed.empty() && !nextParts.empty()) changed.push_back(0);
      for (const size_t part : changed) {
        const std::string& bytes = nextParts[part];
        Check(sqlite3_bind_int64(storePart.get(), 1, static_cast<sqlite3_int64>(part)));
        Check(sqlite3_bind_blob64(storePart.get(), 2, bytes.data(), bytes.size(), SQLITE_STATIC));
        Check(sqlite3_bind_int64(storePart.get(), 3, number));
        Check(sqlite3_bind_int64(storePart.get(), 4, Checksum(std::to_string(part), bytes, number)));
        Step(storePart);
        sqlite3_reset(storePart.get());
        stored = true;
      }
      if (nextParts.size() < parts.size()) {
        const Statement removeParts = Prepare("DELETE FROM packed WHERE part >= ?1");
        Check(sqlite3_bind_int64(removeParts.get(), 1, static_cast<sqlite3_int64>(nextParts.size())));
        Step(removeParts);
      }
    }
    Execute("COMMIT");
    if (stored) commits = number;
    withoutChecksums = false;
    packedTable = true;
    packed = std::move(nextPacked);
    parts = std::move(nextParts);
    misplaced.clear();
  } catch (const Error&) {
    sqlite3_exec(database, "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

bool SaveFile::IsPacked(std::string_view key) const {
  return std::ranges::any_of(packedPrefixes,
                             [&](const std::string& prefix) { return key.starts_with(prefix); });
}

std::string SaveFile::SetAside() {
  Close();
  // The next use starts an empty file.
  packed.clear();
  parts.clear();
  misplaced.clear();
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
      Execute(kCreatePacked);
      withoutChecksums = false;
      packedTable = true;
    } else {
      packedTable = false;
      if (const Statement table = Prepare("SELECT count(*) FROM sqlite_master WHERE name = 'packed'");
          Step(table)) {
        packedTable = sqlite3_column_int(table.get(), 0) > 0;
      }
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
