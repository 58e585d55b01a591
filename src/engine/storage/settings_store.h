#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <variant>
#include <vector>

namespace torvane {

class SaveFile;

/// Everything the game remembers between runs. Reads and writes touch only memory; Commit() puts all
/// writes since the last commit on disk together, so a purchase is never half saved.
///
/// The clock's own writes, as a moment stamped every second or a countdown's seconds left, wait in memory for
/// the next commit of anything else, or for kClockSeconds, so that a game left alone commits every few
/// seconds rather than every second; a kill loses no more of them than that. So may the bookkeeping of each
/// card taken in a level, which a kill loses with the level.
///
/// A copy of the save is kept beside it, taken when it has opened sound and then now and again while playing.
/// A save found damaged at launch, or holding fewer commits than a sound copy, comes back from the newest
/// copy that is sound, as a whole: what happened after that copy is lost together, so nothing is paid twice.
class SettingsStore {
 public:
  /// How much play may pass between two copies of a changing save.
  static constexpr double kCopySeconds = 120;
  /// How long a write of the clock's may wait in memory for a commit. With the frame that commits it, its
  /// stamp is never more than five seconds behind on disk.
  static constexpr double kClockSeconds = 4;

  using Value = std::variant<int, float, std::string>;
  using Values = std::map<std::string, Value, std::less<>>;
  /// False for a value that the game never stores under that key, which makes a save that holds it damaged.
  using Plausible = std::function<bool(std::string_view key, const Value& value)>;

  /// Keeps nothing beyond its own lifetime.
  SettingsStore();
  /// Throws a SaveUnusable when the save can be neither read nor written, or another process has it open.
  /// Keys that begin with one of `packedPrefixes`, those that the clock rewrites, are kept packed together
  /// in the file (see SaveFile), which changes nothing of how they are read and written here.
  explicit SettingsStore(const std::string& dataDir, Plausible plausible = {},
                         std::vector<std::string> packedPrefixes = {});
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

  /// While one lives, the store's writes are the clock's, or bookkeeping that may wait as theirs: see the
  /// class.
  class ClockWrites {
   public:
    explicit ClockWrites(SettingsStore& store) : store(store) { ++store.clockWriters; }
    ~ClockWrites() { --store.clockWriters; }
    ClockWrites(const ClockWrites&) = delete;
    ClockWrites& operator=(const ClockWrites&) = delete;

   private:
    SettingsStore& store;
  };

  /// Puts every write on disk. False when the disk refused; the writes then stay pending for the next commit.
  bool Commit();
  /// What a frame of `seconds` commits: every write but the clock's at once, and the clock's with them or
  /// once they have waited kClockSeconds.
  bool CommitDue(double seconds);
  /// Counts that much play, and once enough has passed since the last copy of a save whose progress has
  /// changed since, takes the next; a copy asked for is taken as soon as the save holds every write and no
  /// other copy is being written. Only reading the save happens here; another thread writes the copy.
  void CopyWhenDue(double seconds);
  /// Asks for a copy of the save as it stands once this frame is committed, so that what the player has just
  /// been paid is in the newest copy, should the save be damaged later.
  void CopySoon() { copyAsked = true; }
  /// Waits for the copy being written, if any.
  void FinishCopy();

  /// How many commits have carried writes since the store opened.
  std::int64_t CommitCount() const { return commitCount; }
  /// Why the last commit failed; empty while saving works.
  const std::string& CommitFailure() const { return commitFailure; }
  /// Where a save that was found damaged on opening now lies; empty when it was sound.
  const std::string& DamagedFile() const { return damagedFile; }
  /// How old the copy was that took the place of a damaged save, when one did.
  std::optional<std::chrono::seconds> RestoredAge() const { return restoredAge; }

 private:
  /// Loads the save, or what takes its place.
  void Open();
  void Set(std::string_view key, Value value);
  void Changed(std::string key);
  /// Writes everything in memory into a new file, in place of one found damaged while playing.
  void WriteAnew(const std::string& damage);
  void StartCopy();

  Values values;
  std::set<std::string> changedKeys;
  /// Written by the clock alone since the last commit, apart from changedKeys.
  std::set<std::string> clockKeys;
  int clockWriters = 0;
  /// Play since the oldest of clockKeys was written.
  double clockWaited = 0;
  /// Something besides the clock has written since the last commit.
  bool progressChanged = false;
  std::unique_ptr<SaveFile> file;
  std::int64_t commitCount = 0;
  std::string commitFailure;
  std::string damagedFile;
  std::optional<std::chrono::seconds> restoredAge;

  double playSinceCopy = 0;
  /// By more than the clock's writes.
  bool changedSinceCopy = false;
  bool copyAsked = false;
  /// Set by the writer of a copy once it is done; what went wrong, if anything, is then in copyFailure.
  std::atomic<bool> copyWritten = true;
  std::string copyFailure;
  /// What the writer of a copy found of a save that proved damaged on the way.
  std::string copyDamage;
  Plausible plausible;
  std::jthread copyWriter;
};

}  // namespace torvane
