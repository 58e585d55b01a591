#pragma once

#include <memory>
#include <string>

#include "engine/core/enum.h"
#include "engine/core/log.h"
#include "engine/core/math.h"

namespace CLI {
class App;
}

namespace torvane {

class DeviceClock;
class WebFetcher;

TORVANE_ENUM(PlatformKind, desktop, none);

/// How the program was asked to run, as opposed to what the player has saved.
struct ProgramSettings {
  /// The values of the shipped settings.toml.
  static ProgramSettings Shipped();

  /// Adds the options that every program running the game has, --config and --version among them. Parsing
  /// then overwrites the fields: the command line holds over the file.
  void AddOptions(CLI::App& commandLine);

  /// The content server that `server` asks for.
  std::unique_ptr<WebFetcher> MakeFetcher(const DeviceClock& clock) const;

  /// Empty for the program's own choice.
  std::string dataDir;
  /// A URL, "none", or empty for the built-in stand-in.
  std::string server;
  std::string layoutKey;
  std::string farmKey;
  PlatformKind platform = PlatformKind::desktop;
  /// Zero for the program's own choice.
  Vec2 windowPixels{0};
  LogLevel logLevel = LogLevel::warning;
};

/// False when the program is done already, having printed its help or version. Throws an Error of one line
/// for an unknown option or a bad value.
bool ParseCommandLine(CLI::App& commandLine, int argc, const char* const* argv);

/// The game's own command line, over the shipped values; false as above.
bool ReadProgramSettings(int argc, const char* const* argv, ProgramSettings& settings);

}  // namespace torvane
