#include "engine/storage/settings_store.h"

#include <algorithm>
#include <utility>

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/storage/save_file.h"

namespace torvane {
namespace {

template <class T>
const T* Find(const SettingsStore::Values& values, std::string_view key) {
  const auto found = values.find(key);
  return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

}  // namespace

SettingsStore::SettingsStore() = default;

SettingsStore::SettingsStore(const std::string& dataDir, Plausible givenPlausible,
                             std::vector<std::string> packedPrefixes)
    : file(std::make_unique<SaveFile>(dataDir, givenPlausible, std::move(packedPrefixes))),
      plausible(std::move(givenPlausible)) {
  try {
    Open();
  } catch (const SaveUnusable&) {
    throw;
  } catch (const Error& error) {
    // Nothing is lost: whatever failed left the files as they were, or set a damaged one aside.
    throw SaveUnusable(SaveUnusable::Reason::other, dataDir, "{}", error.what());
  }
}

void SettingsStore::Open() {
  const auto bringBack = [this](const SaveFile::Copy& copy, const std::string& why) {
    damagedFile = file->SetAside();
    LogWarning("{}; it is kept as {}", why, damagedFile);
    values = file->Restore(copy);
    const auto age = std::chrono::system_clock::now() - copy.taken;
    restoredAge = std::max(std::chrono::duration_cast<std::chrono::seconds>(age), std::chrono::seconds(0));
    LogWarning("{}: brought back as it was {} s ago", file->Path(), restoredAge->count());
  };
  std::string unreadable;
  try {
    // No copy is taken of an empty save, so one beside it means that the save has lost its contents.
    if (file->IsEmpty() && file->HasCopy()) throw DamagedSave("{}: the save is empty", file->Path());
    values = file->Load();
    // A journal that was lost or cut leaves the save behind the copies taken of it.
    if (const auto newer = file->FindCopy(file->Commits(), unreadable)) {
      bringBack(*newer, fmt::format("{}: the save holds fewer commits than {}", file->Path(), newer->file));
    }
  } catch (const DamagedSave& damage) {
    const auto copy = file->FindCopy(-1, unreadable);
    if (copy) {
      bringBack(*copy, damage.what());
    } else if (!unreadable.empty()) {
      // Starting anew would bury what that copy may hold.
      throw SaveUnusable(SaveUnusable::Reason::copyNotReadable, unreadable,
                         "{}, and its copy {} cannot be read", damage.what(), unreadable);
    } else {
      damagedFile = file->SetAside();
      LogWarning("{}; it is kept as {}", damage.what(), damagedFile);
      values = file->Load();
    }
  }
  // An older save gains its checksums, and its keys their places, at once.
  if (file->WithoutChecksums()) {
    for (const auto& entry : values) changedKeys.insert(entry.first);
  }
  for (const auto& entry : file->Misplaced()) changedKeys.insert(entry.first);
  if (!changedKeys.empty()) Commit();
  if (!values.empty() && commitFailure.empty()) StartCopy();
}

SettingsStore::~SettingsStore() {
  // A copy asked for while another was being written is still owed.
  if (copyAsked && file && commitFailure.empty() && changedKeys.empty()) {
    FinishCopy();
    StartCopy();
  }
  FinishCopy();
}

int SettingsStore::GetInt(std::string_view key, int fallback) const {
  const auto* value = Find<int>(values, key);
  return value ? *value : fallback;
}

float SettingsStore::GetFloat(std::string_view key, float fallback) const {
  const auto* value = Find<float>(values, key);
  return value ? *value : fallback;
}

std::string SettingsStore::GetString(std::string_view key, std::string_view fallback) const {
  const auto* value = Find<std::string>(values, key);
  return value ? *value : std::string(fallback);
}

void SettingsStore::SetInt(std::string_view key, int value) {
  Set(key, value);
}

void SettingsStore::SetFloat(std::string_view key, float value) {
  Set(key, value);
}

void SettingsStore::SetString(std::string_view key, std::string_view value) {
  Set(key, std::string(value));
}

void SettingsStore::Set(std::string_view key, Value value) {
  const auto found = values.find(key);
  if (found != values.end() && found->second == value) return;
  values.insert_or_assign(std::string(key), std::move(value));
  Changed(std::string(key));
}

void SettingsStore::Changed(std::string key) {
  if (clockWriters > 0) {
    // A key that waits for its commit anyway stays where it is.
    if (!changedKeys.contains(key)) clockKeys.insert(std::move(key));
    return;
  }
  progressChanged = true;
  clockKeys.erase(key);
  changedKeys.insert(std::move(key));
}

void SettingsStore::DeleteKey(std::string_view key) {
  const auto found = values.find(key);
  if (found == values.end()) return;
  values.erase(found);
  Changed(std::string(key));
}

bool SettingsStore::CommitDue(double seconds) {
  if (!clockKeys.empty()) clockWaited += seconds;
  if (changedKeys.empty() && clockWaited < kClockSeconds) return commitFailure.empty();
  return Commit();
}

bool SettingsStore::Commit() {
  changedKeys.merge(clockKeys);
  clockKeys.clear();
  clockWaited = 0;
  if (changedKeys.empty()) return true;
  try {
    if (file) {
      try {
        file->Write(values, changedKeys);
      } catch (const DamagedSave& damage) {
        WriteAnew(damage.what());
      }
    }
  } catch (const Error& error) {
    if (commitFailure.empty()) LogError("{}", error.what());
    commitFailure = error.what();
    return false;
  }
  changedKeys.clear();
  commitFailure.clear();
  ++commitCount;
  // Cleared by every commit that carried progress, so that a copy taken since counts none of it again.
  if (std::exchange(progressChanged, false)) changedSinceCopy = true;
  return true;
}

void SettingsStore::WriteAnew(const std::string& damage) {
  // Memory still holds everything, so damage found while playing costs the player nothing.
  for (const auto& [key, value] : values) changedKeys.insert(key);
  LogWarning("{}; it is kept as {}", damage, file->SetAside());
  file->Write(values, changedKeys);
  changedKeys.clear();
}

void SettingsStore::CopyWhenDue(double seconds) {
  playSinceCopy += seconds;
  if (copyWritten && !copyDamage.empty()) {
    // The next copy is taken of the new file.
    changedSinceCopy = true;
    try {
      WriteAnew(std::exchange(copyDamage, {}));
    } catch (const Error& error) {
      LogError("{}", error.what());
    }
  }
  if (!file || !copyWritten || !commitFailure.empty() || !changedKeys.empty()) return;
  if (copyAsked || (changedSinceCopy && playSinceCopy >= kCopySeconds)) StartCopy();
}

void SettingsStore::StartCopy() {
  FinishCopy();
  playSinceCopy = 0;
  changedSinceCopy = false;
  copyAsked = false;
  std::string snapshot;
  try {
    snapshot = file->Snapshot();
  } catch (const DamagedSave& damage) {
    // The next copy is taken of the new file.
    changedSinceCopy = true;
    try {
      WriteAnew(damage.what());
    } catch (const Error& error) {
      LogError("{}", error.what());
    }
    return;
  } catch (const Error& error) {
    LogWarning("{}", error.what());
    return;
  }
  copyWritten = false;
  copyWriter = std::jthread([this, path = file->Path(), snapshot = std::move(snapshot)] {
    try {
      // A launch after one that changed nothing has nothing new to keep, and keeps the older copy.
      if (!SaveFile::IsNewestCopy(path, snapshot))
        copyFailure = SaveFile::KeepCopy(path, snapshot, plausible);
    } catch (const DamagedSave& damage) {
      copyDamage = damage.what();
    } catch (const Error& error) {
      copyFailure = error.what();
    }
    copyWritten = true;
  });
}

void SettingsStore::FinishCopy() {
  if (copyWriter.joinable()) copyWriter.join();
  if (!copyFailure.empty()) LogWarning("{}", std::exchange(copyFailure, {}));
}

}  // namespace torvane
