#include "engine/storage/settings_store.h"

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

SettingsStore::SettingsStore(const std::string& dataDir) : file(std::make_unique<SaveFile>(dataDir)) {
  try {
    values = file->Load();
  } catch (const DamagedSave& damage) {
    damagedFile = file->SetAside();
    LogWarning("{}; it is kept as {}", damage.what(), damagedFile);
    values = file->Load();
  }
}

SettingsStore::~SettingsStore() = default;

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
  changedKeys.emplace(key);
}

void SettingsStore::DeleteKey(std::string_view key) {
  const auto found = values.find(key);
  if (found == values.end()) return;
  changedKeys.emplace(key);
  values.erase(found);
}

bool SettingsStore::Commit() {
  if (changedKeys.empty()) return true;
  try {
    if (file) {
      try {
        file->Write(values, changedKeys);
      } catch (const DamagedSave& damage) {
        // Memory still holds everything, so damage found while playing costs the player nothing.
        for (const auto& [key, value] : values) changedKeys.insert(key);
        LogWarning("{}; it is kept as {}", damage.what(), file->SetAside());
        file->Write(values, changedKeys);
      }
    }
  } catch (const Error& error) {
    if (commitFailure.empty()) LogError("{}", error.what());
    commitFailure = error.what();
    return false;
  }
  changedKeys.clear();
  commitFailure.clear();
  return true;
}

}  // namespace torvane
