/*
 * Parses XML with pugixml and turns byte offsets into line numbers by a binary search over the
 * recorded line ends.
 */
#include "engine/core/xml_file.h"

#include <algorithm>

#include "engine/core/error.h"

namespace torvane {

XmlFile::XmlFile(std::string name, std::string_view text) : name(std::move(name)) {
  // Must come before parsing, because a parse error already needs its line.
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n') lineEnds.push_back(static_cast<std::ptrdiff_t>(i));
  }
  const auto result =
      document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
  if (!result) throw Error("{}: {}", Where(result.offset), result.description());
}

std::string XmlFile::Where(std::ptrdiff_t offset) const {
  return fmt::format("{}:{}", name, std::ranges::lower_bound(lineEnds, offset) - lineEnds.begin() + 1);
}

}  // namespace torvane
