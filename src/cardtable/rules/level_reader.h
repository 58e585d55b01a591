#pragma once

#include <string>
#include <string_view>

#include "cardtable/rules/level_data.h"

namespace torvane {

/// "Level007" for level 7.
std::string LevelName(int level);

/// Where the level's enciphered file lies below the folder of the game's assets: "Map/Level007.txt".
std::string LevelResourcePath(int level);

/// Reads a layout's XML document. Throws an Error that says what is malformed or beyond the limits of the
/// card table, so whatever is returned can be dealt without further checks.
LevelData ParseLevel(std::string_view xml);

/// Deciphers a shipped or downloaded layout file and reads it as `ParseLevel` does.
LevelData ReadLevel(std::string_view cipherText, std::string_view key);

/// Throws an Error unless the board, as it is dealt, lies within the play area at a scale whose ranks can be
/// read, as every shipped board does.
void RequireBoardOnScreen(const LevelData& level);

/// Throws an Error that says how the level is unlike every shipped one: a hand pile, a left pile or a table
/// of more or fewer cards than any has, or a board off the screen (`RequireBoardOnScreen`).
void RequireShippedSpan(const LevelData& level);

/// Reads a downloaded layout as `ReadLevel` does, and refuses besides one unlike every shipped level, since
/// the download takes the place of a shipped one.
LevelData ReadDownloadedLevel(std::string_view cipherText, std::string_view key);

}  // namespace torvane
