#pragma once

#include "cardtable/rules/board_geometry.h"

namespace torvane {

/// Gives freely placed cards, listed lowest first, rows and columns that make the grid's covering rule agree
/// with how they overlap. False if none were found.
bool EmbedInGrid(std::vector<CardPlace>& cards);

}  // namespace torvane
