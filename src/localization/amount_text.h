#pragma once

#include <cstdint>
#include <string>

#include "localization/game_language.h"

namespace torvane {

/// An amount that the player reads, such as coins or a price in coins, with its digits grouped as the
/// language writes them: "1.234" in German, "1 234" (a narrow no-break space) in French, "1,23,456" in Hindi.
std::string AmountText(std::int64_t amount, GameLanguage language);

/// In the current language.
std::string AmountText(std::int64_t amount);

}  // namespace torvane
