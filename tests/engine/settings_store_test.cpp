#include "engine/storage/settings_store.h"

#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>

#include "engine/core/error.h"
#include "engine/core/files.h"
#include "engine/core/random.h"
#include "engine/storage/save_file.h"

namespace torvane {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class SettingsStoreTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_NE(mkdtemp(folder.data()), nullptr); }
  void TearDown() override { std::filesystem::remove_all(folder); }

  std::string folder = testing::TempDir() + "torvane-XXXXXX";
};

TEST_F(SettingsStoreTest, KeepsWhatWasCommittedWithItsType) {
  const std::string awkward("12\0'; --", 8);
  {
    SettingsStore store(folder);
    store.SetInt("int", INT32_MIN);
    store.SetFloat("whole float", 5);
    store.SetFloat("float", 0.1f);
    store.SetFloat("nan", NAN);
    store.SetString(awkward, awkward);
    store.SetString("empty", "");
    store.SetInt("deleted", 1);
    ASSERT_TRUE(store.Commit());
    store.DeleteKey("deleted");
    ASSERT_TRUE(store.Commit());
    store.SetInt("uncommitted", 1);
  }
  const SettingsStore store(folder);
  EXPECT_EQ(store.GetInt("int"), INT32_MIN);
  EXPECT_EQ(store.GetFloat("whole float"), 5);
  EXPECT_EQ(store.GetInt("whole float", -1), -1);
  EXPECT_EQ(store.GetFloat("float"), 0.1f);
  EXPECT_TRUE(std::isnan(store.GetFloat("nan")));
  EXPECT_EQ(store.GetString(awkward), awkward);
  EXPECT_EQ(store.GetString("empty", "fallback"), "");
  EXPECT_FALSE(store.HasKey("deleted") || store.HasKey("uncommitted"));
}

TEST_F(SettingsStoreTest, RefusesASaveInUseAndAFolderThatCannotBeMade) {
  const SettingsStore first(folder);
  EXPECT_THAT([&] { SettingsStore second(folder); }, ThrowsMessage<Error>(HasSubstr("another running game")));
  EXPECT_THAT([&] { SettingsStore below(folder + "/save.db/x"); },
              ThrowsMessage<Error>(HasSubstr("save.db/x")));
}

TEST_F(SettingsStoreTest, KeepsEveryDamagedFileAsideUnchanged) {
  {
    SettingsStore store(folder);
    for (int i = 0; i < 1000; ++i) store.SetInt(fmt::format("LevelStar{}", i), i);
    store.Commit();
  }
  const std::string sound = ReadFile(folder + "/save.db");
  const std::vector<std::string> wrecks = {"not a database at all", sound.substr(0, sound.size() / 2),
                                           std::string(sound).replace(8192, 64, 64, '\xff')};
  std::vector<std::string> keptAs;
  for (const std::string& wreck : wrecks) {
    WriteFile(folder + "/save.db", wreck);
    SettingsStore store(folder);
    EXPECT_TRUE(store.All().empty());
    keptAs.push_back(store.DamagedFile());
    store.SetInt("Gold", 7);
    EXPECT_TRUE(store.Commit());
  }
  for (size_t i = 0; i < wrecks.size(); ++i) EXPECT_TRUE(TryReadFile(keptAs[i]) == wrecks[i]) << i;
  EXPECT_EQ(SettingsStore(folder).GetInt("Gold"), 7);
}

TEST_F(SettingsStoreTest, DamageMetWhilePlayingLosesNothing) {
  // More than the database keeps in memory, so that it has to read the spoiled files.
  constexpr int kKeys = 10'000;
  {
    SettingsStore store(folder);
    for (int key = 0; key < kKeys; ++key) store.SetString(std::to_string(key), std::string(500, 'x'));
    store.Commit();
    for (const std::string& file : {folder + "/save.db", folder + "/save.db-wal"}) {
      const std::string noise(ReadFile(file).size(), '\xff');
      std::ofstream(file, std::ios::in | std::ios::binary) << noise;
    }
    for (int key = 0; key < kKeys; key += 2) store.SetInt(std::to_string(key), 7);
    EXPECT_TRUE(store.Commit());
    EXPECT_TRUE(TryReadFile(folder + "/save.db.damaged-1"));
  }
  const SettingsStore store(folder);
  EXPECT_EQ(store.All().size(), kKeys);
  EXPECT_EQ(store.GetInt("0"), 7);
}

/// Runs `run` as though the disk were full: no file may grow.
void WithFullDisk(const std::function<void()>& run) {
  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  const rlimit full{0, usual.rlim_max};
  const auto handler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &full);
  run();
  setrlimit(RLIMIT_FSIZE, &usual);
  std::signal(SIGXFSZ, handler);
  std::clearerr(stderr);
}

TEST_F(SettingsStoreTest, TriesAgainOnceTheDiskHasRoom) {
  {
    SettingsStore store(folder);
    store.SetInt("Gold", 35);
    bool saved = true;
    WithFullDisk([&] { saved = store.Commit(); });

    EXPECT_FALSE(saved);
    EXPECT_THAT(store.CommitFailure(), HasSubstr("save.db"));
    EXPECT_TRUE(store.Commit());
    EXPECT_EQ(store.CommitFailure(), "");
  }
  EXPECT_EQ(SettingsStore(folder).GetInt("Gold"), 35);
}

/// The size of the pages of a file of SQLite's, from its header.
int PageSize(const std::string& file) {
  const std::string header = ReadFile(file).substr(16, 2);
  const int size = static_cast<unsigned char>(header[0]) << 8 | static_cast<unsigned char>(header[1]);
  return size == 1 ? 65536 : size;
}

/// A save as an older build wrote it, in pages of 4 KB; its last commit is still in the log when `inLog`.
void WriteOlderSave(const std::string& file, int gold, bool inLog) {
  std::filesystem::create_directories(std::filesystem::path(file).parent_path());
  sqlite3* database = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
  const auto run = [&](const std::string& sql) {
    ASSERT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
  };
  run("PRAGMA page_size = 4096; PRAGMA journal_mode = WAL;"
      "CREATE TABLE settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
  for (int key = 0; key < 300; ++key) run(fmt::format("INSERT INTO settings VALUES ('key{}', {})", key, key));
  run("PRAGMA wal_checkpoint");
  run(fmt::format("INSERT INTO settings VALUES ('Gold', {})", gold));
  if (inLog) sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  sqlite3_close(database);
}

TEST_F(SettingsStoreTest, GivesAnOlderSaveSmallPagesAndKeepsAllOfIt) {
  const std::string save = folder + "/save.db";
  struct Case {
    const char* name;
    bool inLog;
    /// Brought back from its copy in place of a damaged save.
    bool restored;
    bool diskFull;
  };
  for (const auto& [name, inLog, restored, diskFull] :
       {Case{"folded", false, false, false}, Case{"its last commit in the log", true, false, false},
        Case{"a copy brought back", false, true, false}, Case{"on a full disk", true, false, true}}) {
    std::filesystem::remove_all(folder);
    WriteOlderSave(save, 40, inLog);
    if (restored) {
      // As an older build kept its copies: whole, with no journal of their own.
      std::string copy = ReadFile(save);
      copy.replace(18, 2, "\x01\x01");
      std::filesystem::remove(save);
      WriteFile(save + ".copy-1", copy);
      WriteFile(save, std::string(4096, 'x'));
    }
    const auto open = [&] {
      const SettingsStore store(folder);
      EXPECT_EQ(store.GetInt("Gold"), 40) << name;
      EXPECT_EQ(store.GetInt("key299"), 299) << name;
      EXPECT_EQ(store.All().size(), 301) << name;
      EXPECT_EQ(store.RestoredAge().has_value(), restored) << name;
    };
    if (diskFull) {
      WithFullDisk(open);
      EXPECT_EQ(PageSize(save), 4096) << name;
    }
    // Rewritten at the first launch with room, and taken so into its copies.
    open();
    EXPECT_EQ(PageSize(save), 512) << name;
    SettingsStore(folder).FinishCopy();
    EXPECT_EQ(PageSize(save + ".copy-1"), 512) << name;
  }
}

/// Keys that each frame of the writers below rewrites, and what a frame writes into each. Those that begin
/// with a 1 are packed, over several rows.
constexpr int kFrameKeys = 40;
const std::vector<std::string> kFramePacked = {"1"};
std::string FrameText(int frame) {
  return std::to_string(frame) + std::string(300, '.');
}

/// Commits frame after frame, taking copies as they fall due if asked, until it is killed.
[[noreturn]] void WriteFramesForEver(const std::string& folder, bool copies) {
  [&]() noexcept {
    SettingsStore store(folder, {}, kFramePacked);
    for (int frame = store.GetInt("frame") + 1;; ++frame) {
      store.SetInt("frame", frame);
      for (int key = 0; key < kFrameKeys; ++key) store.SetString(std::to_string(key), FrameText(frame));
      store.Commit();
      if (copies) {
        store.CopyWhenDue(SettingsStore::kCopySeconds);
        store.FinishCopy();
      }
    }
  }();
  _exit(1);
}

/// Starts such a writer in a process of its own, and kills it after `micros`.
void StrikeWriter(const std::string& folder, bool copies, int micros) {
  const pid_t writer = fork();
  ASSERT_GE(writer, 0);
  if (writer == 0) WriteFramesForEver(folder, copies);
  usleep(micros);
  kill(writer, SIGKILL);
  int status = 0;
  waitpid(writer, &status, 0);
  ASSERT_EQ(WTERMSIG(status), SIGKILL);
}

TEST_F(SettingsStoreTest, AKilledWriterLeavesWholeFramesOnly) {
  RandomSource random(1);
  int lastFrame = 0;
  for (int round = 0; round < 60 || (lastFrame == 0 && round < 600); ++round) {
    // The first rounds are short enough to strike while the file is being made.
    ASSERT_NO_FATAL_FAILURE(StrikeWriter(folder, false, random.Range(0, 500 * (round + 1))));

    const SettingsStore store(folder, {}, kFramePacked);
    ASSERT_EQ(store.DamagedFile(), "");
    const int frame = store.GetInt("frame");
    ASSERT_GE(frame, lastFrame);
    for (int key = 0; key < kFrameKeys; ++key)
      ASSERT_EQ(store.GetString(std::to_string(key), FrameText(0)), FrameText(frame));
    lastFrame = frame;
  }
  EXPECT_GT(lastFrame, 0);
}

TEST_F(SettingsStoreTest, AKillWhileACopyIsWrittenLeavesASoundSaveAndASoundCopy) {
  const auto expectWhole = [&](const SettingsStore& store) {
    const int frame = store.GetInt("frame");
    EXPECT_GT(frame, 0);
    for (int key = 0; key < kFrameKeys; ++key)
      ASSERT_EQ(store.GetString(std::to_string(key), FrameText(0)), FrameText(frame));
  };
  {
    SettingsStore store(folder, {}, kFramePacked);
    store.SetInt("frame", 1);
    for (int key = 0; key < kFrameKeys; ++key) store.SetString(std::to_string(key), FrameText(1));
    store.Commit();
  }
  { const SettingsStore store(folder, {}, kFramePacked); }
  RandomSource random(2);
  int newestRestored = 0;
  for (int round = 0; round < 60; ++round) {
    ASSERT_NO_FATAL_FAILURE(StrikeWriter(folder, true, random.Range(0, 20'000)));

    // No copy is ever left half written.
    for (const char* copy : {"/save.db.copy-1", "/save.db.copy-2"}) {
      const auto bytes = TryReadFile(folder + copy);
      if (!bytes) continue;
      const std::string probe = folder + "/probe";
      std::filesystem::remove_all(probe);
      WriteFile(probe + "/save.db", *bytes);
      const SettingsStore store(probe, {}, kFramePacked);
      ASSERT_EQ(store.DamagedFile(), "") << copy;
      expectWhole(store);
    }
    int frame = 0;
    {
      const SettingsStore store(folder, {}, kFramePacked);
      ASSERT_EQ(store.DamagedFile(), "");
      expectWhole(store);
      frame = store.GetInt("frame");
    }
    // Only the copies are left to bring it back.
    WriteFile(folder + "/save.db", "spoilt");
    std::filesystem::remove(folder + "/save.db-wal");
    const SettingsStore store(folder, {}, kFramePacked);
    ASSERT_TRUE(store.RestoredAge()) << round;
    expectWhole(store);
    EXPECT_LE(store.GetInt("frame"), frame);
    newestRestored = std::max(newestRestored, store.GetInt("frame"));
  }
  // The copies followed the play.
  EXPECT_GT(newestRestored, 1);
}

TEST_F(SettingsStoreTest, OnlyTheSaveAndItsCopiesAllDamagedStartAnew) {
  const std::string save = folder + "/save.db";
  const auto wreck = [](const std::string& file) {
    WriteFile(file, std::string(ReadFile(file)).replace(0, 100, 100, '\0'));
  };
  struct Case {
    bool saveDamaged;
    std::vector<int> damagedCopies;
    int gold;
  };
  for (const auto& [saveDamaged, damagedCopies, gold] :
       {Case{false, {1, 2}, 3}, Case{true, {1}, 1}, Case{true, {1, 2}, 0}, Case{true, {}, 2}}) {
    std::filesystem::remove_all(folder);
    // Three launches, each with more coins; each launch copies what the last one left.
    for (int launch = 0; launch < 4; ++launch) {
      SettingsStore store(folder);
      store.SetInt("Gold", launch);
      store.Commit();
    }
    if (saveDamaged) wreck(save);
    std::vector<std::string> wrecks;
    for (const int copy : damagedCopies) wreck(fmt::format("{}.copy-{}", save, copy));
    // Those that were read are kept aside; damaged copies beside a sound save are merely replaced.
    for (const std::string& file : {save, save + ".copy-1", save + ".copy-2"}) {
      const auto bytes = TryReadFile(file);
      if (saveDamaged && bytes && bytes->substr(0, 6) != "SQLite") wrecks.push_back(*bytes);
    }

    const SettingsStore store(folder);
    const auto label = fmt::format("save {}, {} damaged copies", saveDamaged, damagedCopies.size());
    EXPECT_EQ(store.GetInt("Gold", -1), gold == 0 ? -1 : gold) << label;
    EXPECT_EQ(store.DamagedFile().empty(), !saveDamaged) << label;
    EXPECT_EQ(store.RestoredAge().has_value(), saveDamaged && gold > 0) << label;
    for (const std::string& wrecked : wrecks) {
      EXPECT_TRUE(std::ranges::any_of(std::filesystem::directory_iterator(folder), [&](const auto& entry) {
        return entry.path().string().find("damaged") != std::string::npos &&
               ReadFile(entry.path()) == wrecked;
      })) << label;
    }
  }
}

/// The values that a copy beside the save holds, or none when it is missing.
std::optional<SettingsStore::Values> ValuesOfCopy(const std::string& folder, int generation) {
  const auto bytes = TryReadFile(fmt::format("{}/save.db.copy-{}", folder, generation));
  if (!bytes) return std::nullopt;
  const std::string probe = folder + "/probe";
  std::filesystem::remove_all(probe);
  WriteFile(probe + "/save.db", *bytes);
  return SettingsStore(probe).All();
}

TEST_F(SettingsStoreTest, CommitsTheClocksWritesWithTheNextOrOnceTheyHaveWaited) {
  constexpr double kFrame = 1.0 / 60;
  struct Case {
    const char* name;
    /// In the frame of the clock's write; later frames write nothing.
    bool playerWrites;
    /// Play counted after that frame, frame by frame.
    double seconds;
    bool clockKept;
  };
  for (const auto& [name, playerWrites, seconds, clockKept] :
       {Case{"alone, a frame", false, 0, false}, Case{"alone, waiting", false, 3.9, false},
        Case{"alone, waited", false, SettingsStore::kClockSeconds, true},
        Case{"with the player's", true, 0, true}}) {
    const std::string save = folder + "/" + name;
    {
      SettingsStore store(save);
      store.SetInt("stamp", 1);
      store.SetInt("Gold", 1);
      ASSERT_TRUE(store.Commit());
      if (playerWrites) store.SetInt("Gold", 2);
      {
        const SettingsStore::ClockWrites tick(store);
        store.SetInt("stamp", 2);
      }
      store.CommitDue(kFrame);
      for (double waited = kFrame; waited < seconds + kFrame / 2; waited += kFrame) store.CommitDue(kFrame);
      // A commit of the clock's alone, or with the player's, but never one of each.
      EXPECT_EQ(store.CommitCount(), clockKept ? 2 : 1) << name;
      // Killed here: nothing more reaches the disk.
    }
    const SettingsStore store(save);
    EXPECT_EQ(store.GetInt("stamp"), clockKept ? 2 : 1) << name;
    EXPECT_EQ(store.GetInt("Gold"), playerWrites ? 2 : 1) << name;
  }

  // A key written by both is the player's, in either order; a commit asked for, as on pause, takes all.
  struct Order {
    const char* name;
    std::vector<bool> byClock;
    bool asked;
  };
  for (const auto& [name, byClock, asked] :
       {Order{"player, clock", {false, true}, false}, Order{"clock, player", {true, false}, false},
        Order{"clock, paused", {true}, true}}) {
    const std::string save = folder + "/" + name;
    {
      SettingsStore store(save);
      for (size_t write = 0; write < byClock.size(); ++write) {
        std::optional<SettingsStore::ClockWrites> tick;
        if (byClock[write]) tick.emplace(store);
        store.SetInt("stamp", static_cast<int>(write) + 3);
      }
      if (asked) {
        store.Commit();
      } else {
        store.CommitDue(kFrame);
      }
    }
    EXPECT_EQ(SettingsStore(save).GetInt("stamp"), static_cast<int>(byClock.size()) + 2) << name;
  }
}

TEST_F(SettingsStoreTest, CopiesProgressOnlyAndAPaymentAtOnce) {
  const auto copies = [&] { return std::pair(ValuesOfCopy(folder, 1), ValuesOfCopy(folder, 2)); };
  {
    SettingsStore store(folder);
    // Progress committed twice before a copy is in that copy, and counts for no later one.
    store.SetInt("Gold", 1);
    store.Commit();
    store.SetInt("Level", 2);
    store.Commit();
    store.CopyWhenDue(SettingsStore::kCopySeconds);
    store.FinishCopy();
    ASSERT_EQ(ValuesOfCopy(folder, 1), store.All());

    // The clock alone changes no progress, however long it runs.
    const auto before = copies();
    for (int tick = 0; tick < 3; ++tick) {
      {
        const SettingsStore::ClockWrites clock(store);
        store.SetInt("stamp", tick);
      }
      store.CommitDue(SettingsStore::kCopySeconds);
      store.CopyWhenDue(SettingsStore::kCopySeconds);
      store.FinishCopy();
    }
    EXPECT_EQ(copies(), before);

    // A payment is copied in its own frame, long before a copy would fall due.
    store.SetInt("Gold", 2);
    store.Commit();
    store.CopyWhenDue(SettingsStore::kCopySeconds);
    store.FinishCopy();
    const auto due = ValuesOfCopy(folder, 1);
    store.SetInt("Gold", 3);
    store.CopySoon();
    store.CommitDue(1.0 / 60);
    store.CopyWhenDue(1.0 / 60);
    store.FinishCopy();
    EXPECT_EQ(ValuesOfCopy(folder, 1), store.All());
    EXPECT_EQ(ValuesOfCopy(folder, 2), due);
  }
  // A launch that finds the save as its newest copy keeps both copies as they are.
  const auto before = copies();
  { const SettingsStore store(folder); }
  EXPECT_EQ(copies(), before);
  EXPECT_NE(before.first, before.second);
}

/// Runs statements on a save as another program would, outside the game.
void Tamper(const std::string& file, const std::string& sql) {
  sqlite3* database = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
  char* failure = nullptr;
  EXPECT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, &failure), SQLITE_OK) << failure;
  sqlite3_free(failure);
  sqlite3_close(database);
}

/// Coins are never below zero.
bool CoinsPlausible(std::string_view key, const SettingsStore::Value& value) {
  return key != "Gold" || !std::holds_alternative<int>(value) || std::get<int>(value) >= 0;
}

/// A save as the game wrote it before its rows carried checksums.
void WriteOldSave(const std::string& folder, const std::string& rows) {
  std::filesystem::create_directories(folder);
  Tamper(folder + "/save.db",
         "PRAGMA journal_mode = WAL; CREATE TABLE settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID;"
         "INSERT INTO settings VALUES " +
             rows);
}

/// Puts `to` in the place of the first `from` in the file, as damage would.
void Flip(const std::string& file, std::string_view from, std::string_view to) {
  std::string bytes = ReadFile(file);
  const size_t at = bytes.find(from);
  ASSERT_NE(at, std::string::npos);
  WriteFile(file, bytes.replace(at, from.size(), to));
}

struct DamageCase {
  const char* name;
  std::function<void()> damage;
  /// The coins after the next launch: 5033 when the save stays, 2 for its newest copy.
  int gold;
};

TEST_F(SettingsStoreTest, DamageThatSQLiteCannotSeeBringsBackTheNewestSoundCopy) {
  const std::string save = folder + "/save.db";
  const auto flip = [&](std::string_view from, std::string_view to) { Flip(save, from, to); };
  const DamageCase cases[] = {
      {"untouched", [] {}, 5033},
      // 5,033 coins, 0x13a9, written after their key, become 21,417.
      {"coins flipped", [&] { flip("Gold\x13\xa9", "Gold\x53\xa9"); }, 2},
      {"text flipped", [&] { flip("level 122", "level 58 "); }, 2},
      {"table renamed", [&] { Tamper(save, "ALTER TABLE settings RENAME TO other"); }, 2},
      {"row without its checksum", [&] { Tamper(save, "UPDATE settings SET sum = NULL WHERE key = 'Gold'"); },
       2},
      {"coins rewritten", [&] { Tamper(save, "UPDATE settings SET value = 9000000000 WHERE key = 'Gold'"); },
       2},
  };
  for (const auto& [name, damage, gold] : cases) {
    std::filesystem::remove_all(folder);
    for (int launch = 0; launch < 3; ++launch) {
      SettingsStore store(folder, CoinsPlausible);
      store.SetInt("Gold", launch);
      store.SetString("note", "level 122");
      store.Commit();
    }
    {
      SettingsStore store(folder, CoinsPlausible);
      store.SetInt("Gold", 5033);
      store.Commit();
    }
    damage();
    const std::string damaged = ReadFile(save);
    const SettingsStore store(folder, CoinsPlausible);
    EXPECT_EQ(store.GetInt("Gold"), gold) << name;
    EXPECT_EQ(store.GetString("note"), "level 122") << name;
    EXPECT_EQ(store.RestoredAge().has_value(), gold != 5033) << name;
    if (gold != 5033) {
      EXPECT_TRUE(TryReadFile(store.DamagedFile()) == damaged) << name;
    }
  }
}

TEST_F(SettingsStoreTest, DamageToThePackedRowsBringsBackTheNewestSoundCopy) {
  const std::string save = folder + "/save.db";
  const std::vector<std::string> packed = {"Gold", "note"};
  const auto flip = [&](std::string_view from, std::string_view to) { Flip(save, from, to); };
  // The note fills a row of its own, which the coins' row comes before.
  const std::string note = "level 122" + std::string(600, 'x');
  // A save whose rows each hold one key in `settings`.
  const std::string other = folder + "-other";
  {
    SettingsStore store(other);
    store.SetString("note", note);
    store.Commit();
  }
  const DamageCase cases[] = {
      {"untouched", [] {}, 5033},
      // 5,033 coins are 10,066 in zigzag, 0xd2 0x4e, after their key and its tag; they become 5,097.
      {"coins flipped", [&] { flip("Gold\x00\xd2\x4e", std::string_view("Gold\x00\xd2\x4f", 7)); }, 2},
      {"text flipped", [&] { flip("level 122", "level 58 "); }, 2},
      {"checksum changed", [&] { Tamper(save, "UPDATE packed SET sum = sum + 1"); }, 2},
      {"row lost", [&] { Tamper(save, "DELETE FROM packed WHERE part = 0"); }, 2},
      {"table renamed", [&] { Tamper(save, "ALTER TABLE packed RENAME TO other"); }, 2},
      {"a key in both tables",
       [&] {
         Tamper(save, fmt::format("ATTACH '{}/save.db' AS other; INSERT INTO settings SELECT * FROM "
                                  "other.settings WHERE key = 'note'",
                                  other));
       },
       2},
      {"coins below zero",
       [&] {
         SaveFile careless(folder, {}, packed);
         careless.Load();
         careless.Write({{"Gold", -1}}, {"Gold"});
       },
       2},
  };
  for (const auto& [name, damage, gold] : cases) {
    std::filesystem::remove_all(folder);
    for (int launch = 0; launch < 3; ++launch) {
      SettingsStore store(folder, CoinsPlausible, packed);
      store.SetInt("Gold", launch);
      store.SetString("note", note);
      store.SetInt("Level", 122);
      store.Commit();
    }
    {
      // A row of `settings` carries the last commit too, so that a packed row lost leaves no fewer commits.
      SettingsStore store(folder, CoinsPlausible, packed);
      store.SetInt("Gold", 5033);
      store.SetInt("Level", 123);
      store.Commit();
    }
    damage();
    const std::string damaged = ReadFile(save);
    const SettingsStore store(folder, CoinsPlausible, packed);
    EXPECT_EQ(store.GetInt("Gold"), gold) << name;
    EXPECT_EQ(store.GetString("note"), note) << name;
    EXPECT_EQ(store.GetInt("Level"), gold == 5033 ? 123 : 122) << name;
    EXPECT_EQ(store.RestoredAge().has_value(), gold != 5033) << name;
    if (gold != 5033) {
      EXPECT_TRUE(TryReadFile(store.DamagedFile()) == damaged) << name;
    }
  }
  std::filesystem::remove_all(other);
}

TEST_F(SettingsStoreTest, ACommitOfThePackedKeysAloneWritesOnePage) {
  const std::vector<std::string> packed = {"SaleTimer", "farmland_last_save_time", "left_buiding_time_",
                                           "store_cash_saved"};
  SettingsStore store(folder, {}, packed);
  for (int level = 1; level <= 120; ++level) store.SetInt(fmt::format("level_star_collected_{}", level), 1);
  // As a farm of thirty lands writes them every few seconds, with the longest numbers that it shows.
  const auto tick = [&](int second) {
    for (int land = 0; land < 30; ++land)
      store.SetString(fmt::format("store_cash_saved0_0_0_{}", land), fmt::format("{}.{:06}ap", land, second));
    store.SetString("farmland_last_save_time0_0_0", std::to_string(638'501'616'655'001'310 + second));
    store.SetString("left_buiding_time_0_0", std::to_string(638'501'616'690'001'380 + second));
    store.SetInt("SaleTimerSecond", second % 60);
    store.SetInt("SaleTimerMinute", second / 60);
    store.Commit();
  };
  tick(0);
  const std::string log = folder + "/save.db-wal";
  for (int second = 4; second <= 12; second += 4) {
    const auto before = std::filesystem::file_size(log);
    tick(second);
    // A page of 512 bytes and the header of its frame.
    EXPECT_EQ(std::filesystem::file_size(log) - before, 536) << second;
  }
}

/// The first column of what the query gives on a save, as another program reads it.
std::set<std::string> Column(const std::string& file, const char* sql) {
  sqlite3* database = nullptr;
  std::set<std::string> found;
  EXPECT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
  const auto add = [](void* found, int, char** columns, char**) {
    static_cast<std::set<std::string>*>(found)->insert(columns[0]);
    return 0;
  };
  EXPECT_EQ(sqlite3_exec(database, sql, add, &found, nullptr), SQLITE_OK) << sql;
  sqlite3_close(database);
  return found;
}

TEST_F(SettingsStoreTest, KeysMoveToThePlaceOfTheirPrefixesOnceAsTheSaveOpens) {
  const std::string save = folder + "/save.db";
  const std::vector<std::string> packed = {"store_cash_saved", "SaleTimer"};
  SettingsStore::Values values;
  for (int land = 0; land < 30; ++land) values[fmt::format("store_cash_saved0_0_0_{}", land)] = "9.271408aa";
  values["SaleTimerSecond"] = 59;
  values["Gold"] = 5000;
  values["Music"] = 0.5f;
  const auto commits = [&] {
    SaveFile file(folder, {}, packed);
    file.Load();
    return file.Commits();
  };
  struct Case {
    const char* name;
    /// As a build before the packed rows wrote it: every key a row of `settings`, in pages of 4 KB or not.
    bool older;
    bool largePages;
  };
  for (const auto& [name, older, largePages] :
       {Case{"packed already", false, false}, Case{"older", true, false}, Case{"older, 4 KB", true, true}}) {
    std::filesystem::remove_all(folder);
    {
      SettingsStore store(folder, {}, older ? std::vector<std::string>() : packed);
      for (const auto& [key, value] : values) {
        if (const auto* text = std::get_if<std::string>(&value)) store.SetString(key, *text);
        if (const auto* whole = std::get_if<int>(&value)) store.SetInt(key, *whole);
        if (const auto* real = std::get_if<float>(&value)) store.SetFloat(key, *real);
      }
      store.Commit();
    }
    std::filesystem::remove(save + ".copy-1");
    if (older) Tamper(save, "DROP TABLE packed");
    if (largePages) Tamper(save, "PRAGMA journal_mode = DELETE; PRAGMA page_size = 4096; VACUUM");
    {
      SettingsStore store(folder, {}, packed);
      EXPECT_EQ(store.All(), values) << name;
    }
    EXPECT_EQ(PageSize(save), 512) << name;
    EXPECT_EQ(Column(save, "SELECT key FROM settings"), (std::set<std::string>{"Gold", "Music"})) << name;
    EXPECT_EQ(Column(save, "SELECT part FROM packed"), std::set<std::string>{"0"}) << name;
    // Moved once: a second launch commits nothing.
    const std::int64_t moved = commits();
    { const SettingsStore store(folder, {}, packed); }
    EXPECT_EQ(commits(), moved) << name;

    // A copy in this layout comes back whole.
    WriteFile(save, "spoilt");
    std::filesystem::remove(save + "-wal");
    {
      const SettingsStore store(folder, {}, packed);
      EXPECT_TRUE(store.RestoredAge()) << name;
      EXPECT_EQ(store.All(), values) << name;
    }
    // Without those prefixes, each key goes back to a row of its own.
    {
      SettingsStore store(folder);
      EXPECT_EQ(store.All(), values) << name;
      // What a move took along is not brought back by a later commit.
      store.DeleteKey("SaleTimerSecond");
      store.Commit();
      store.SetInt("Gold", 1);
      store.Commit();
    }
    EXPECT_EQ(Column(save, "SELECT key FROM settings").size(), values.size() - 1) << name;
    EXPECT_EQ(Column(save, "SELECT part FROM packed").size(), 0) << name;
    EXPECT_FALSE(SettingsStore(folder).HasKey("SaleTimerSecond")) << name;
  }
}

TEST_F(SettingsStoreTest, AFlippedBitNeverChangesWhatLoads) {
  const std::string save = folder + "/save.db";
  SettingsStore::Values copied, latest;
  // The stamps are packed, over several rows.
  const std::vector<std::string> packed = {"Stage"};
  {
    SettingsStore store(folder, {}, packed);
    for (int level = 1; level <= 120; ++level) {
      store.SetInt(fmt::format("LevelStar{}", level), level % 4);
      store.SetString(fmt::format("Stage{}Time", level), std::to_string(638'000'000'000'000'000 + level));
    }
    store.SetFloat("Music", 1);
    store.Commit();
    copied = store.All();
  }
  {
    SettingsStore store(folder, {}, packed);
    store.SetInt("Gold", 5033);
    store.SetInt("LevelStar120", 3);
    store.Commit();
    latest = store.All();
  }
  const std::string sound = ReadFile(save), copy = ReadFile(save + ".copy-1");
  RandomSource random(26);
  int restored = 0;
  for (int round = 0; round < 150; ++round) {
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::string flipped = sound;
    const size_t at = random.Range(0, static_cast<int>(sound.size()));
    flipped[at] = static_cast<char>(flipped[at] ^ (1 << random.Range(0, 8)));
    WriteFile(save, flipped);
    WriteFile(save + ".copy-1", copy);
    const SettingsStore store(folder, {}, packed);
    // Either the flip touched nothing that is read, or the save counts as damaged and its copy comes back.
    if (store.RestoredAge()) {
      ++restored;
      ASSERT_TRUE(store.All() == copied) << "byte " << at;
    } else {
      ASSERT_TRUE(store.All() == latest) << "byte " << at;
    }
  }
  EXPECT_GT(restored, 0);
}

TEST_F(SettingsStoreTest, ValuesThatTheGameCannotHaveWrittenMakeAnOldSaveDamaged) {
  struct Case {
    const char* rows;
    bool damaged;
  };
  for (const auto& [rows, damaged] :
       {Case{"('Gold', 410065408)", false}, Case{"('Gold', 9000000000)", true}, Case{"('Gold', -1)", true},
        Case{"('Other', -1)", false}, Case{"('Speed', 1e300)", true}, Case{"('Note', x'00ff')", true}}) {
    std::filesystem::remove_all(folder);
    WriteOldSave(folder, rows);
    const SettingsStore store(folder, CoinsPlausible);
    EXPECT_EQ(store.DamagedFile().empty(), !damaged) << rows;
    EXPECT_EQ(store.All().empty(), damaged) << rows;
  }
}

TEST_F(SettingsStoreTest, AnOldSaveLoadsOnceAndGainsItsChecksums) {
  WriteOldSave(folder, "('Gold', 4321), ('Note', 'old'), ('Speed', 0.5)");
  {
    const SettingsStore store(folder, CoinsPlausible);
    EXPECT_EQ(store.DamagedFile(), "");
    EXPECT_EQ(store.GetInt("Gold"), 4321);
  }
  // Checked now: damage to a value shows.
  Tamper(folder + "/save.db", "UPDATE settings SET value = 'new' WHERE key = 'Note'");
  const SettingsStore store(folder, CoinsPlausible);
  EXPECT_NE(store.DamagedFile(), "");
  EXPECT_EQ(store.GetString("Note"), "old");
  EXPECT_EQ(store.GetFloat("Speed"), 0.5f);
}

TEST_F(SettingsStoreTest, ASaveBehindItsNewestCopyGivesWayToIt) {
  const std::string save = folder + "/save.db";
  {
    SettingsStore store(folder);
    store.SetInt("Gold", 5000);
    store.SetInt("Keys", 299);
    store.Commit();
  }
  std::string atLaunch;
  {
    SettingsStore store(folder);
    atLaunch = ReadFile(save);
    store.SetInt("Gold", 4980);
    store.SetInt("Keys", 320);
    store.Commit();
    store.FinishCopy();
    store.CopyWhenDue(SettingsStore::kCopySeconds);
    store.FinishCopy();
  }
  // What a kill leaves when the journal is then lost, or what a tool brings back that copies the save alone.
  WriteFile(save, atLaunch);
  std::filesystem::remove(save + "-wal");
  const SettingsStore store(folder);
  EXPECT_TRUE(store.RestoredAge());
  EXPECT_EQ(store.GetInt("Gold"), 4980);
  EXPECT_EQ(store.GetInt("Keys"), 320);
  EXPECT_TRUE(TryReadFile(store.DamagedFile()) == atLaunch);
}

TEST_F(SettingsStoreTest, ARestoreSkipsACopyThatCannotBeReadAndLeavesItWhereItIs) {
  const std::string save = folder + "/save.db";
  struct Case {
    const char* name;
    /// Copies that are folders, and copies that are damaged.
    std::vector<int> folders;
    std::vector<int> damaged;
    /// The coins that come back, or -1 when the save cannot be used.
    int gold;
  };
  for (const auto& [name, folders, damaged, gold] :
       {Case{"newest unreadable", {1}, {}, 1}, Case{"both unreadable", {1, 2}, {}, -1},
        Case{"newest unreadable, the other damaged", {1}, {2}, -1}, Case{"newest damaged", {}, {1}, 1}}) {
    std::filesystem::remove_all(folder);
    for (int launch = 0; launch < 4; ++launch) {
      SettingsStore store(folder);
      store.SetInt("Gold", launch);
      store.Commit();
    }
    WriteFile(save, "spoilt");
    for (const int copy : folders) {
      const std::string path = fmt::format("{}.copy-{}", save, copy);
      std::filesystem::remove(path);
      std::filesystem::create_directory(path);
    }
    for (const int copy : damaged) WriteFile(fmt::format("{}.copy-{}", save, copy), "spoilt");
    if (gold < 0) {
      EXPECT_THAT([&] { SettingsStore store(folder); },
                  ThrowsMessage<SaveUnusable>(HasSubstr("save.db.copy-1 cannot be read")))
          << name;
      EXPECT_EQ(ReadFile(save), "spoilt") << name;
    } else {
      const SettingsStore store(folder);
      EXPECT_EQ(store.GetInt("Gold"), gold) << name;
      EXPECT_TRUE(store.RestoredAge()) << name;
    }
    // Whatever holds them is kept, under its own name or set aside.
    EXPECT_EQ(std::ranges::count_if(std::filesystem::directory_iterator(folder),
                                    [](const auto& entry) { return entry.is_directory(); }),
              folders.size())
        << name;
  }
}

TEST_F(SettingsStoreTest, ADamagedCopyIsSetAsideRatherThanKeptAsTheOlder) {
  const std::string save = folder + "/save.db";
  for (int launch = 1; launch <= 3; ++launch) {
    SettingsStore store(folder);
    store.SetInt("Gold", launch);
    store.Commit();
  }
  // The copies hold the first and second launch.
  WriteFile(save + ".copy-1", "spoilt");
  {
    SettingsStore store(folder);
    store.FinishCopy();
  }
  EXPECT_EQ(TryReadFile(save + ".damaged-1"), "spoilt");
  // The older copy is still the first launch's, not the damaged one.
  WriteFile(save, "spoilt too");
  std::filesystem::remove(save + ".copy-1");
  EXPECT_EQ(SettingsStore(folder).GetInt("Gold"), 1);
}

TEST_F(SettingsStoreTest, ATextOfASaveIsPeekedAtWithoutTouchingIt) {
  {
    SettingsStore store(folder + "/saved");
    store.SetString("Language", "German");
    store.SetInt("Gold", 3);
    store.Commit();
  }
  std::filesystem::create_directories(folder + "/folder save/save.db");
  // Held by a running game, too.
  const SettingsStore running(folder + "/saved");
  const std::string before = ReadFile(folder + "/saved/save.db");
  struct Case {
    std::string dataDir;
    const char* key;
    std::optional<std::string> text;
  };
  for (const auto& [dataDir, key, text] :
       {Case{folder + "/saved", "Language", "German"}, Case{folder + "/saved", "Gold", std::nullopt},
        Case{folder + "/saved", "Missing", std::nullopt},
        Case{folder + "/folder save", "Language", std::nullopt},
        Case{folder + "/none", "Language", std::nullopt}}) {
    EXPECT_EQ(SaveFile::PeekText(dataDir, key), text) << dataDir << " " << key;
  }
  EXPECT_TRUE(ReadFile(folder + "/saved/save.db") == before);
  EXPECT_FALSE(std::filesystem::exists(folder + "/none"));
}

TEST_F(SettingsStoreTest, ASaveThatCannotBeUsedIsRefusedUntouchedWithTheReason) {
  using enum SaveUnusable::Reason;
  WriteFile(folder + "/file", "");
  std::filesystem::create_directories(folder + "/folder save/save.db");
  const SettingsStore first(folder + "/used");
  struct Case {
    std::string dataDir;
    SaveUnusable::Reason reason;
  };
  for (const auto& [dataDir, reason] :
       {Case{folder + "/file/save", folderNotMade}, Case{folder + "/folder save", notReadable},
        Case{folder + "/used", inUse}}) {
    try {
      SettingsStore store(dataDir);
      ADD_FAILURE() << dataDir;
    } catch (const SaveUnusable& trouble) {
      EXPECT_EQ(trouble.reason, reason) << dataDir;
      EXPECT_THAT(trouble.place, HasSubstr(dataDir));
    }
  }
  EXPECT_TRUE(std::filesystem::is_directory(folder + "/folder save/save.db"));
}

}  // namespace
}  // namespace torvane
