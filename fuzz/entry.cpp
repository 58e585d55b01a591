/*
 * Hands each libFuzzer input to the linked target's Fuzz, and turns a broken promise into an abort
 * that libFuzzer reports.
 */
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "fuzz.h"

void torvane::Require(bool holds, const char* promise) {
  if (holds) return;
  std::fprintf(stderr, "broken promise: %s\n", promise);
  std::abort();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  torvane::Fuzz({reinterpret_cast<const char*>(data), size});
  return 0;
}
