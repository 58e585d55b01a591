#include "engine/core/guard.h"

#include <utility>

#include "engine/core/log.h"

namespace torvane {
namespace {

// The game itself never collects them, and a faulty frame hook throws sixty times a second.
constexpr size_t kMostKept = 100;

std::vector<std::string> caught;

}  // namespace

void ReportCaught(const std::exception& error) {
  LogError("{}", error.what());
  if (caught.size() < kMostKept) caught.emplace_back(error.what());
}

std::vector<std::string> TakeCaughtErrors() {
  return std::exchange(caught, {});
}

}  // namespace torvane
