#include "app/environment.h"

#include <cstdlib>
#include <filesystem>

#include "engine/core/error.h"
#include "engine/core/text.h"

namespace torvane {
namespace {

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

}  // namespace

std::string FindAssetDir() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/torvane";
}

std::string DefaultDataDir() {
  // By the XDG rules a relative path counts as unset.
  if (const std::string data = Variable("XDG_DATA_HOME"); data.starts_with('/')) return data + "/torvane";
  if (const std::string home = Variable("HOME"); !home.empty()) return home + "/.local/share/torvane";
  throw Error("there is no home folder to save in; name one with --data-dir");
}

std::string DeviceLocale() {
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    // LANGUAGE is a list, most wanted first.
    if (const std::string value = Variable(name); !value.empty())
      return std::string(Split(value, ':').front());
  }
  return "C";
}

}  // namespace torvane
