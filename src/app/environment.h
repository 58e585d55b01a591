#pragma once

#include <string>

namespace torvane {

/// share/torvane beside the running program's bin/, be that a build folder or an installation.
std::string FindAssetDir();

/// The game's folder under the XDG data directory. Throws if the user has no home.
std::string DefaultDataDir();

/// The locale that the user wants messages in, such as "pt_BR.UTF-8".
std::string DeviceLocale();

}  // namespace torvane
