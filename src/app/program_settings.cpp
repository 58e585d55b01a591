/*
 * Fills the program's settings in two passes over one set of options: first the shipped TOML file,
 * then the command line, which writes into the same struct and so wins. The text of an option goes
 * through a check or a parser that may throw an Error. That is wrapped as the parser library's own
 * error and comes out as an Error again for the caller. The finished settings then choose the
 * fetcher for the content server.
 */
#include "app/program_settings.h"

#include <CLI/CLI.hpp>

#include "app/environment.h"
#include "engine/core/error.h"
#include "engine/core/files.h"
#include "engine/core/parse_value.h"
#include "engine/net/curl_fetcher.h"
#include "host/built_in_server.h"

namespace torvane {
namespace {

constexpr std::string_view kNoServer = "none";
constexpr std::size_t kLayoutKeyLength = 8;
constexpr std::size_t kFarmKeyLength = 16;
constexpr int kSmallestWindow = 90;
constexpr int kLargestWindow = 8192;

std::string CheckedServer(const std::string& text) {
  const auto hasHostAfter = [&](std::string_view scheme) {
    return text.starts_with(scheme) && text.size() > scheme.size();
  };
  if (text.empty() || text == kNoServer || hasHostAfter("http://") || hasHostAfter("https://")) return text;
  throw Error("must be an http or https address, or \"{}\"", kNoServer);
}

std::string CheckedKey(const std::string& text, std::size_t length) {
  if (text.size() != length) throw Error("must be {} characters long", length);
  return text;
}

Vec2 ParseWindowSize(const std::string& text) {
  if (text.empty()) return Vec2(0);
  const auto sides = Split(text, 'x');
  const int width = ParseNumber<int>(sides.front()).value_or(0);
  const int height = ParseNumber<int>(sides.back()).value_or(0);
  // The count of sides matters by itself: "800" gives 800 as both front and back, and "800x5x600"
  // gives 800 and 600, so both would pass the range check. A side that does not parse counts as 0
  // and falls below the minimum of 90.
  if (sides.size() != 2 || std::min(width, height) < kSmallestWindow ||
      std::max(width, height) > kLargestWindow) {
    throw Error("must be WIDTHxHEIGHT, each from {} to {}", kSmallestWindow, kLargestWindow);
  }
  return {width, height};
}

}  // namespace

ProgramSettings ProgramSettings::Shipped() {
  const std::string path = FindAssetDir() + "/settings.toml";
  std::istringstream file(ReadFile(path));
  ProgramSettings settings;
  CLI::App options;
  settings.AddOptions(options);
  try {
    options.parse_from_stream(file);
  } catch (const CLI::ParseError& error) {
    throw Error("{}: {}", path, error.what());
  }
  return settings;
}

// The callbacks hold `this`, so the settings must stay at the same address until parsing is over.
void ProgramSettings::AddOptions(CLI::App& commandLine) {
  using Text = const std::string&;
  const auto add = [&](Text name, Text value, Text help, const std::function<void(Text)>& take) {
    // The name and the action are captured by value because the parser calls this after `add` has
    // returned and its parameters are gone.
    const auto takeOrRefuse = [name, take](Text text) {
      try {
        take(text);
      } catch (const Error& error) {
        throw CLI::ValidationError(name, error.what());
      }
    };
    commandLine.add_option_function<std::string>(name, takeOrRefuse, help)->type_name(value);
  };
  add("--data-dir", "DIR", "Where the save lives", [this](Text text) { dataDir = text; });
  add("--server", "URL|none", "The content server; unset, a built-in one tells the time",
      [this](Text text) { server = CheckedServer(text); });
  add("--layout-key", "KEY", "Deciphers the level layouts",
      [this](Text text) { layoutKey = CheckedKey(text, kLayoutKeyLength); });
  add("--farm-key", "KEY", "Unscrambles the farm tables",
      [this](Text text) { farmKey = CheckedKey(text, kFarmKeyLength); });
  add("--platform", "desktop|none", "What stands behind the shops, videos and links",
      [this](Text text) { ParseValue(text, platform); });
  add("--size", "WxH", "Window size in pixels", [this](Text text) { windowPixels = ParseWindowSize(text); });
  add("--log-level", "LEVEL", "debug, info, warning, error or off",
      [this](Text text) { ParseValue(text, logLevel); });
  commandLine.set_config("--config", "", "A file of these options, written like the shipped settings.toml")
      ->type_name("FILE");
  // An unknown key in a configuration file stops the program with an error instead of being passed
  // over.
  commandLine.allow_config_extras(CLI::config_extras_mode::error);
  commandLine.set_version_flag("--version", "Torvane " TORVANE_VERSION);
}

std::unique_ptr<WebFetcher> ProgramSettings::MakeFetcher(const DeviceClock& clock) const {
  if (server.empty()) return std::make_unique<BuiltInServer>(clock);
  if (server == kNoServer) return std::make_unique<LocalFetcher>();
  return std::make_unique<CurlFetcher>(server);
}

bool ParseCommandLine(CLI::App& commandLine, int argc, const char* const* argv) {
  try {
    commandLine.parse(argc, argv);
    return true;
  } catch (const CLI::Success& done) {
    // Requests for help or the version arrive as exceptions too. Success derives from ParseError,
    // so its handler has to stand first; here exit prints the text.
    commandLine.exit(done);
    return false;
  } catch (const CLI::ParseError& error) {
    throw Error("{}", error.what());
  }
}

bool ReadProgramSettings(int argc, const char* const* argv, ProgramSettings& settings) {
  // This replaces the whole struct, so it has to come before the command line is parsed. Options
  // not given there keep the shipped values.
  settings = ProgramSettings::Shipped();
  CLI::App commandLine("Torvane, a game of peaks solitaire.", "torvane");
  settings.AddOptions(commandLine);
  return ParseCommandLine(commandLine, argc, argv);
}

}  // namespace torvane
