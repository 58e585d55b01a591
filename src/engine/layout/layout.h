#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace torvane {

/// Builds the layout of that name as the last child of `parent`, names it after the layout and, unless
/// the layout or the parent is inactive, wakes it. A faulty layout throws an Error with file and line
/// and leaves nothing behind.
Node& Instantiate(std::string_view layout, Node& parent);

/// The same, giving the component of that class on the new node.
template <class T>
T& Instantiate(std::string_view layout, Node& parent) {
  return Instantiate(layout, parent).Need<T>();
}

/// Builds it without waking it, so that the caller can set it up and then activate it.
Node& InstantiateInactive(std::string_view layout, Node& parent);

bool LayoutExists(std::string_view layout);
std::vector<std::string> LayoutNames();

/// Adds the layout or kit in `xml` as if it were the file `fileName`.
void AddLayoutFile(const std::string& fileName, std::string_view xml);

/// A field that names a layout to instantiate later; the name is checked when the field is set.
struct LayoutName : std::string {};
void ParseValue(std::string_view text, LayoutName& value);

}  // namespace torvane
