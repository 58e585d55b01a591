/*
 * Runs a script in one Session and answers each command with ok or error on standard output. The
 * exit code is 1 if a command failed or the run could not start.
 */
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "playtest/command.h"
#include "playtest/session.h"

namespace torvane {
namespace {

/// True if every command succeeded.
bool RunScript(Session& session, std::istream& script, const std::string& fileName) {
  bool allWell = true;
  int lineNumber = 0;
  for (std::string line; std::getline(script, line);) {
    // Blank and comment lines count too, so the reported number matches the file.
    ++lineNumber;
    if (!HoldsCommand(line)) continue;
    try {
      const std::string result = RunCommand(session, line);
      // std::endl flushes, so a program at the other end of a pipe gets each answer at once.
      std::cout << (result.empty() ? "ok" : "ok ") << result << std::endl;
    } catch (const std::exception& error) {
      std::string why = error.what();
      // Keeps an error on a single line of output.
      std::ranges::replace(why, '\n', ' ');
      allWell = false;
      // Standard input goes on after an error, while a script file stops at its first one. Either
      // way the run counts as failed.
      if (fileName.empty()) {
        std::cout << "error " << why << std::endl;
      } else {
        std::cout << "error " << fileName << ':' << lineNumber << ": " << why << std::endl;
        break;
      }
    }
  }
  return allWell;
}

int Run(int argc, char** argv) {
  SessionOptions options;
  std::string scriptName;
  CLI::App commandLine("Plays Torvane from a script, without a display.", "playtest");
  commandLine.add_option("SCRIPT", scriptName, "A file, or - for standard input")->required();
  commandLine.add_option("--seed", options.seed, "Seed of the random numbers");
  options.AddOptions(commandLine);
  if (!ParseCommandLine(commandLine, argc, argv)) return 0;
  // A size of zero stands for the default size.
  if (options.windowPixels == Vec2(0)) options.windowPixels = SessionOptions().windowPixels;
  SetLogLevel(options.logLevel);

  Session session(options);
  if (scriptName == "-") return RunScript(session, std::cin, "") ? 0 : 1;
  std::ifstream script(scriptName);
  if (!script) throw Error("{}: cannot be read", scriptName);
  return RunScript(session, script, scriptName) ? 0 : 1;
}

}  // namespace
}  // namespace torvane

int main(int argc, char** argv) {
  try {
    return torvane::Run(argc, argv);
  } catch (const std::exception& error) {
    std::cerr << "playtest: " << error.what() << '\n';
    return 1;
  }
}
