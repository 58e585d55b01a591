#pragma once

#include "bake_texts/text_source.h"

// Each gives the C++ definitions of localization/compiled_texts.h, or throws an Error with file and line.

namespace torvane {

/// Takes one source for each language, in the order of the tables.
std::string BakeTables(const std::vector<TextSource>& languages);

std::string BakePhrases(const std::vector<TextSource>& sources);

}  // namespace torvane
