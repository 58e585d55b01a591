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

/// Whether `ReadLevel` accepts the text: the test a download must pass before it is kept.
bool IsValidLevel(std::string_view cipherText, std::string_view key);

}  // namespace torvane
