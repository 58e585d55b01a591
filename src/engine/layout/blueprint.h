#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace torvane {

/// One node of a layout, with every template, style, repeat and placeholder already worked out.
struct Blueprint {
  struct Attribute {
    std::string name;
    std::string value;
    /// "file:line"
    std::string where;
  };

  /// Replaces an earlier value, except that components and ids add up.
  void Set(Attribute attribute);
  /// Null if there is none.
  const Attribute* Find(std::string_view name) const;

  /// The node's name unless an attribute gives one.
  std::string tag;
  std::string where;
  std::vector<Attribute> attributes;
  std::vector<Blueprint> children;
};

}  // namespace torvane
