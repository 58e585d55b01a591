/*
 * Measures what saving costs: the bytes written per minute of game time, with the game left alone
 * on three screens and while levels are won, and then the time that opening a save and copying it
 * take. Bytes are differences of a counter of the whole process, read before and after a script.
 * The timings use save folders of their own below the session's, one with the values of the
 * session just played and one filled up to 100,000 keys.
 */
#include <fmt/core.h>
#include <sqlite3.h>

#include <algorithm>
#include <fstream>
#include <set>

#include "engine/core/files.h"
#include "engine/core/text.h"
#include "engine/storage/save_file.h"
#include "engine/time/frame_time.h"
#include "frame/state/data_manager.h"
#include "goal.h"
#include "tour.h"

namespace torvane {
namespace {

constexpr double kUntouchedGoal = 20;
constexpr double kPlayGoal = 64;
constexpr int kLargeKeys = 100'000;

/// Bytes that the process has handed to files so far: the save's commits and checkpoints and its copies.
double BytesWritten() {
  // The file tells no size, so it is read as a stream.
  std::ifstream io("/proc/self/io");
  // Each line of the file is a name and a count. wchar counts the bytes passed to write calls
  // whether or not they reach the disk, so a page written twice counts twice.
  for (std::string name, count; io >> name >> count;) {
    if (name == "wchar:") return std::stod(count);
  }
  throw Error("/proc/self/io tells no bytes written");
}

/// Kilobytes a minute of the game's own time that the script writes, copies included.
double KilobytesAMinute(Session& session, std::string_view script) {
  // A copy still under way would put its bytes into this figure, so it is finished before the
  // first reading. The call after the script does the same for copies the script has set off,
  // which belong in the figure.
  session.Store().FinishCopy();
  const double bytes = BytesWritten();
  const std::int64_t frames = FrameNumber();
  Play(session, script);
  session.Store().FinishCopy();
  // Time comes from the frames simulated, not from a clock, as the script runs faster than real
  // play. Over the six minutes of "wait 360", 120 KB written make 20 KB a minute.
  const double minutes = (FrameNumber() - frames) * Session::kFrameTime / 60;
  return (BytesWritten() - bytes) / 1e3 / minutes;
}

void MeasureUntouched(Session& session, std::string_view screen, std::string_view arrival) {
  // Long enough for the copies that a changing save takes.
  constexpr std::string_view kUntouched = "wait 360";
  // The arrival is played outside the measurement, so that its own commits do not count as those
  // of an idle screen.
  Play(session, arrival);
  Report(fmt::format("left alone on the {}: written a minute", screen), KilobytesAMinute(session, kUntouched),
         "KB", Bound::AtMost, kUntouchedGoal);
}

/// A save of that many keys beside its copies, as a long life of play leaves it.
std::string WriteSave(const std::string& dataDir, const SettingsStore::Values& values) {
  SaveFile file(dataDir, {}, DataManager::ClockKeyPrefixes());
  file.Load();
  std::set<std::string> keys;
  for (const auto& [key, value] : values) keys.insert(key);
  file.Write(values, keys);
  const std::string snapshot = file.Snapshot();
  SaveFile::KeepCopy(file.Path(), snapshot);
  SaveFile::KeepCopy(file.Path(), snapshot);
  // The caller needs the snapshot only for its size, which it prints.
  return snapshot;
}

SettingsStore::Values LargeSave(SettingsStore::Values values) {
  // The loop ends on the number of keys, not on the counter: emplace leaves a key that is already
  // there as it is, and such a name must not make the save fall short.
  for (int key = 0; static_cast<int>(values.size()) < kLargeKeys; ++key)
    values.emplace(fmt::format("EnterLevel{}Count", key), key);
  return values;
}

/// Gives the save the 4 KB pages of an older build, as it lies on disk.
void MakeOlder(const std::string& dataDir) {
  sqlite3* opened = nullptr;
  const int result = sqlite3_open((dataDir + "/save.db").c_str(), &opened);
  // SQLite usually hands out a handle even when opening fails. It is owned before the result is
  // checked, so that it gets closed and can still give the error message.
  const std::unique_ptr<sqlite3, int (*)(sqlite3*)> database(opened, sqlite3_close);
  // The order of the statements matters: SQLite cannot change the page size in WAL mode, and the
  // new size takes effect only with the VACUUM.
  if (result != SQLITE_OK ||
      sqlite3_exec(database.get(), "PRAGMA journal_mode = DELETE; PRAGMA page_size = 4096; VACUUM", nullptr,
                   nullptr, nullptr) != SQLITE_OK) {
    throw Error("{}: the save cannot be made older: {}", dataDir, sqlite3_errmsg(database.get()));
  }
}

/// Opening the save at launch, and what a copy costs each thread, on a save of these values.
void MeasureOpeningAndCopy(const std::string& dataDir, std::string_view name,
                           const SettingsStore::Values& values, double openingGoal, double frameGoal,
                           double writerGoal) {
  // An odd number, so that the share of 0.5 picks a true middle, the fifth of nine.
  constexpr int kRuns = 9;
  const std::string snapshot = WriteSave(dataDir, values);
  std::vector<double> opening;
  std::vector<double> frame;
  std::vector<double> writer;
  std::vector<double> older;
  for (int run = 0; run < kRuns; ++run) {
    // Opening the store remakes the pages, so the file has to be made older again for each run,
    // before the clock starts.
    MakeOlder(dataDir);
    const double start = WallMilliseconds();
    SettingsStore store(dataDir, {}, DataManager::ClockKeyPrefixes());
    older.push_back(WallMilliseconds() - start);
    // No copy may still be running when the next run rewrites the file.
    store.FinishCopy();
  }
  for (int run = 0; run < kRuns; ++run) {
    // The inner block ends the store's life before SaveFile opens the same folder.
    double start = WallMilliseconds();
    {
      SettingsStore store(dataDir, {}, DataManager::ClockKeyPrefixes());
      opening.push_back(WallMilliseconds() - start);
      store.FinishCopy();
    }
    SaveFile file(dataDir, {}, DataManager::ClockKeyPrefixes());
    file.Load();
    // The run number as the value gives each run a real change to write.
    file.Write({{"bench_change", run}}, {"bench_change"});
    start = WallMilliseconds();
    // Taking the snapshot is the part the frame pays for, and keeping it as a copy is the writing
    // thread's. Here both run one after the other on this thread, each with its own timing.
    const std::string changed = file.Snapshot();
    frame.push_back(WallMilliseconds() - start);
    start = WallMilliseconds();
    SaveFile::KeepCopy(file.Path(), changed);
    writer.push_back(WallMilliseconds() - start);
  }
  Report(fmt::format("{}: opening the save at launch", name), Percentile(opening, 0.5), "ms", Bound::AtMost,
         openingGoal);
  Report(fmt::format("{}: opening an older build's save, its pages remade", name), Percentile(older, 0.5),
         "ms", Bound::AtMost, openingGoal);
  Report(fmt::format("{}: a copy, the frame's part", name), Percentile(frame, 0.5), "ms", Bound::AtMost,
         frameGoal);
  Report(fmt::format("{}: a copy, the writing thread's part", name), Percentile(writer, 0.5), "ms",
         Bound::AtMost, writerGoal);
  Remark(fmt::format("medians of {} runs on a save of {} keys, {:.0f} KB", kRuns, values.size(),
                     snapshot.size() / 1e3));
}

}  // namespace

void MeasureSaving() {
  constexpr int kLevel = 120;
  Session session;
  PrepareSave(session, kLevel);
  Play(session, "launch\nwait 5");
  MeasureUntouched(session, "home", "home\ndismiss\nwait 5");
  MeasureUntouched(session, "farm", "tap OnButtonFlowersTaped\nwait 2\ndismiss\nwait 5");
  MeasureUntouched(session, "card table",
                   fmt::format("tap OnButtonHomeTaped\nwait 2\ndeal {}\nwait 5", kLevel));
  Remark("each over six minutes of the game's time; the bytes handed to files, copies included");
  Play(session, "home\ndismiss");
  std::string play;
  constexpr int kLevelsWon = 6;
  for (int level = kLevel; level < kLevel + kLevelsWon; ++level) {
    // All six levels, 120 to 125, go into one script, so that a single measurement spans them.
    play += fmt::format(
        "deal {}\nsolve\nwait 6\ndismiss UIComplete\ntap OnButtonToMapTaped\nwait 6\ndismiss\n", level);
  }
  // Read here as well because KilobytesAMinute returns a rate over time, while the remark divides
  // by levels won.
  const std::int64_t commits = session.Store().CommitCount();
  const double bytes = BytesWritten();
  Report("six levels won at the solver's pace: written a minute", KilobytesAMinute(session, play), "KB",
         Bound::AtMost, kPlayGoal);
  Remark(
      fmt::format("a level won, from its deal to the home screen: {:.1f} commits, {:.1f} KB, copies included",
                  static_cast<double>(session.Store().CommitCount() - commits) / kLevelsWon,
                  (BytesWritten() - bytes) / 1e3 / kLevelsWon));

  // Held by value, so that the values outlive the quit on the next line.
  const SettingsStore::Values values = session.Store().All();
  Play(session, "quit");
  // The last three numbers are goals in milliseconds: for opening, for the frame's part of a copy
  // and for the writing thread's part.
  MeasureOpeningAndCopy(session.options.dataDir + "/level-120", "level 120", values, 10, 2, 20);
  MeasureOpeningAndCopy(session.options.dataDir + "/large", "100,000 keys", LargeSave(values), 400, 60, 200);
}

}  // namespace torvane
