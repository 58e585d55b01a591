/*
 * Prints the rows and remarks of the goal tables and supplies what the measuring groups share:
 * clocks, a process's resident memory and a percentile.
 */
#include "goal.h"

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>

#include "engine/core/files.h"
#include "engine/core/parse_value.h"
#include "engine/core/text.h"

namespace torvane {

double ClockMilliseconds(clockid_t clock) {
  timespec now;
  clock_gettime(clock, &now);
  return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

void Report(std::string_view figure, double value, std::string_view unit, Bound bound, double goal) {
  const bool met = bound == Bound::AtMost ? value <= goal : value >= goal;
  fmt::print("{:<58}{:>9.4g} {:<7}{} {:<5}{}\n", figure, value, unit,
             bound == Bound::AtMost ? "at most " : "at least", goal, met ? "met" : "MISSED");
}

void Remark(std::string_view text) {
  fmt::print("    {}\n", text);
}

double WallMilliseconds() {
  return ClockMilliseconds(CLOCK_MONOTONIC);
}

double ThreadMilliseconds() {
  return ClockMilliseconds(CLOCK_THREAD_CPUTIME_ID);
}

double ResidentMegabytes(pid_t process) {
  const std::string pages = ReadFile(fmt::format("/proc/{}/statm", process));
  // The second field of statm is the resident size in pages, so the page size turns it into bytes;
  // 1e6 makes decimal megabytes.
  return Parsed<float>(Words(pages).at(1)) * getpagesize() / 1e6;
}

double Percentile(std::vector<double> values, double share) {
  std::ranges::sort(values);
  // Takes the nearest rank: of nine values, a share of 0.5 gives 0.5 * 8 + 0.5 = 4.5, so index 4,
  // the middle one.
  return values.at(static_cast<size_t>(share * (values.size() - 1) + 0.5));
}

}  // namespace torvane
