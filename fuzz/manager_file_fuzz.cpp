/*
 * Checks that managers parsed from the input survive being formatted and parsed again.
 */
#include "farm/managers/boost_manager.h"
#include "fuzz.h"

void torvane::Fuzz(std::string_view input) {
  const auto managers = ParseManagers(input);
  if (!managers) return;
  Require(ParseManagers(FormatManagers(*managers)) == managers, "managers read back from their file");
}
