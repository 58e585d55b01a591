/*
 * Collects function pointers, then calls each on request.
 */
#include "engine/startup.h"

#include <vector>

namespace torvane {
namespace {

std::vector<void (*)()>& Startups() {
  // Made on first use, because registrations run during static initialisation, whose order across
  // source files is not fixed.
  static std::vector<void (*)()> startups;
  return startups;
}

}  // namespace

bool RegisterStartup(void (*function)()) {
  Startups().push_back(function);
  return true;
}

void RunStartups() {
  for (const auto function : Startups()) function();
}

}  // namespace torvane
