#pragma once

#include <map>
#include <string>

#include "curves.h"

namespace torvane {

/// The plain text of every table, by the name of its file.
std::map<std::string, std::string> MakeTables(const Curves& curves);

}  // namespace torvane
