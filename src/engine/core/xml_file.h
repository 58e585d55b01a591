#pragma once

#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace torvane {

/// A parsed XML text that can say on which line each of its elements stands.
class XmlFile {
 public:
  /// `name` is what errors call the text. Throws an Error with name and line if it is malformed.
  XmlFile(std::string name, std::string_view text);

  pugi::xml_node Root() const { return document.document_element(); }

  /// "name:line"
  std::string Where(pugi::xml_node element) const { return Where(element.offset_debug()); }

 private:
  std::string Where(std::ptrdiff_t offset) const;

  std::string name;
  std::vector<std::ptrdiff_t> lineEnds;
  pugi::xml_document document;
};

}  // namespace torvane
