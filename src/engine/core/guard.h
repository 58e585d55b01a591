#pragma once

#include <exception>
#include <string>
#include <vector>

namespace torvane {

/// Logs the exception and keeps its message for TakeCaughtErrors.
void ReportCaught(const std::exception& error);

/// The messages of the exceptions that ended an engine callback since the last call.
std::vector<std::string> TakeCaughtErrors();

/// Runs one engine callback. An exception ends that callback and nothing else.
template <class Callback>
void RunGuarded(Callback&& callback) {
  try {
    callback();
  } catch (const std::exception& error) {
    ReportCaught(error);
  }
}

}  // namespace torvane
