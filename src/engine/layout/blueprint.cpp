/*
 * Keeps a node's attributes unique by name, in the order they were first set, using linear
 * searches.
 */
#include "engine/layout/blueprint.h"

#include <algorithm>

namespace torvane {

void Blueprint::Set(Attribute attribute) {
  const auto old = std::ranges::find(attributes, attribute.name, &Attribute::name);
  if (old == attributes.end()) {
    attributes.push_back(std::move(attribute));
    return;
  }
  // "Image" followed by "Button" gives "Image Button"; `where` becomes that of the newer
  // attribute.
  if (attribute.name == "component" || attribute.name == "id")
    attribute.value = old->value + " " + attribute.value;
  *old = std::move(attribute);
}

const Blueprint::Attribute* Blueprint::Find(std::string_view name) const {
  const auto found = std::ranges::find(attributes, name, &Attribute::name);
  return found == attributes.end() ? nullptr : &*found;
}

}  // namespace torvane
