#pragma once

#include <string>
#include <string_view>

namespace torvane {

/// The baked file of a clip: "PlayStar" is kept as "+play+star.ogg". Clip names are case-sensitive
/// ("pass" and "Pass" are two sounds) while many file systems are not, so capitals are spelt out.
inline std::string SoundFileName(std::string_view clip) {
  std::string name;
  for (const char letter : clip) {
    const bool capital = letter >= 'A' && letter <= 'Z';
    if (capital) name += '+';
    name += capital ? static_cast<char>(letter - 'A' + 'a') : letter;
  }
  return name + ".ogg";
}

}  // namespace torvane
