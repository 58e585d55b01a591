/*
 * Loads layouts and kits from XML and expands a layout into a Blueprint when it is first
 * requested. Expand handles one element: it fills in styles and placeholders, tests the
 * conditions, then dispatches on the tag to a repeat, slot, template, included layout or
 * component. Results are appended to an output list, since one element may yield no node or
 * several. A Scope carries the variables, the content for slots and the nesting depth downwards.
 * Get keeps the finished blueprint, so a kit added later does not alter a layout already expanded.
 */
#include "engine/layout/layout_library.h"

#include "engine/app.h"
#include "engine/core/app_local.h"
#include "engine/core/error.h"
#include "engine/core/files.h"
#include "engine/core/parse_value.h"
#include "engine/scene/component.h"

namespace torvane {
namespace {

/// Deeper than any real layout: something contains itself.
constexpr int kMostNesting = 32;

// Removes what it reads, so the attributes left over are either passed on to the node or reported
// by RejectOtherAttributes. The fallback is for a missing attribute; one that is present but empty
// gives an empty string.
std::string Take(Blueprint& blueprint, std::string_view name, std::string fallback = {}) {
  if (const Blueprint::Attribute* attribute = blueprint.Find(name)) fallback = attribute->value;
  std::erase_if(blueprint.attributes, [name](const auto& attribute) { return attribute.name == name; });
  return fallback;
}

// Tests plain text, so "no" or "0.0" counts as true.
bool Holds(std::string_view condition) {
  return !condition.empty() && condition != "false" && condition != "0";
}

void RejectOtherAttributes(const Blueprint& blueprint) {
  if (blueprint.attributes.empty()) return;
  throw Error("{}: unknown attribute {} of {}", blueprint.where, blueprint.attributes[0].name, blueprint.tag);
}

// Moves the children meant for this slot to `out` and leaves the rest in `content` for later
// slots. A child without a "slot" attribute goes to the unnamed slot. If two slots share a name,
// the first takes everything.
void FillSlot(const std::string& slot, std::vector<Blueprint>& content, std::vector<Blueprint>& out) {
  std::vector<Blueprint> others;
  for (Blueprint& child : content) {
    const Blueprint::Attribute* wanted = child.Find("slot");
    const bool fits = wanted ? wanted->value == slot : slot.empty();
    // Removed here so that it does not reach the node as an attribute.
    if (fits) Take(child, "slot");
    (fits ? out : others).push_back(std::move(child));
  }
  content = std::move(others);
}

}  // namespace

LayoutLibrary::LayoutLibrary() {
  const size_t assetDirLength = AssetPath("").size();
  // The asset directory is cut off, so that errors name files relative to it.
  for (const std::string& path : ListFiles(AssetPath("layouts"), ".xml"))
    AddFile(path.substr(assetDirLength), ReadFile(path));
}

LayoutLibrary& LayoutLibrary::Current() {
  static AppLocal<LayoutLibrary> library;
  return *library;
}

void LayoutLibrary::Define(Elements& elements, const std::string& name, Element element) {
  // emplace leaves an existing entry alone, so `old` is the first definition and the error can
  // give both places.
  const auto [old, isNew] = elements.emplace(name, element);
  if (!isNew) throw Error("{}: {} is already defined at {}", element.Where(), name, old->second.Where());
}

void LayoutLibrary::AddFile(const std::string& fileName, std::string_view xml) {
  // Elements keep a pointer to this entry, so entries of `files` must not move or be removed while
  // definitions use them.
  const XmlFile& file = files.emplace_back(fileName, xml);
  // A root other than Kit makes the whole file one layout, named after the file.
  if (std::string_view(file.Root().name()) != "Kit")
    return Define(layouts, FileStem(fileName), {&file, file.Root()});
  for (const pugi::xml_node child : file.Root()) {
    const std::string_view tag = child.name();
    const std::string name = child.attribute("name").value();
    if ((tag != "Template" && tag != "Style") || name.empty()) {
      throw Error("{}: a Kit holds only named Template and Style elements", file.Where(child));
    }
    // Expand looks for templates before components, so a template of that name would hide the
    // component.
    if (tag == "Template" && Component::IsRegistered(name)) {
      throw Error("{}: {} is the name of a component", file.Where(child), name);
    }
    Define(tag == "Style" ? styles : templates, name, {&file, child});
  }
}

std::vector<std::string> LayoutLibrary::Names() const {
  std::vector<std::string> names;
  for (const auto& [name, element] : layouts) names.push_back(name);
  return names;
}

const Blueprint& LayoutLibrary::Get(std::string_view layout) {
  if (const auto known = blueprints.find(layout); known != blueprints.end()) return known->second;
  if (!Has(layout)) throw Error("unknown layout {}", layout);
  // Stored only once the expansion succeeds; after an Error, the next request tries again.
  return blueprints.emplace(layout, ExpandLayout(layout, 0)).first->second;
}

Blueprint LayoutLibrary::ExpandLayout(std::string_view name, int depth) {
  // The name must exist, as the result of find is used unchecked; both callers ask Has first.
  const Element root = layouts.find(name)->second;
  std::vector<Blueprint> nodes;
  // The new scope passes on the depth alone, so an included layout sees neither the variables nor
  // the slot content around it.
  Expand(root, {.depth = depth}, nodes);
  // A condition on the root can leave no node, and a Repeat as root can give several.
  if (nodes.size() != 1) throw Error("{}: a layout has exactly one root", root.Where());
  if (!root.xml.attribute("name")) nodes[0].Set({"name", std::string(name), root.Where()});
  return std::move(nodes[0]);
}

void LayoutLibrary::ExpandChildren(Element element, const Scope& scope, std::vector<Blueprint>& out) {
  for (const pugi::xml_node child : element.xml) Expand({element.file, child}, scope, out);
}

void LayoutLibrary::Expand(Element element, const Scope& scope, std::vector<Blueprint>& out) {
  // Depth grows by one for each template or included layout, not for ordinary children, so plain
  // nesting is not limited here.
  if (scope.depth > kMostNesting) throw Error("{}: contains itself", element.Where());
  Blueprint given = ReadAttributes(element, scope.variables);
  // Tested before the children or a template are expanded, so an element that is switched off
  // yields nothing and can end a recursion.
  if (!Holds(Take(given, "if", "true")) || Holds(Take(given, "unless"))) return;

  if (given.tag == "Repeat") return ExpandRepeat(element, given, scope, out);
  // Without content, as outside a template, a Slot goes on to the lookups below like other tags.
  if (given.tag == "Slot" && scope.content) {
    FillSlot(Take(given, "name"), *scope.content, out);
    return RejectOtherAttributes(given);
  }

  // Children are expanded in the scope where they are written, not in that of the template. They
  // must be ready before ExpandTemplate, whose slots take them from given.children.
  ExpandChildren(element, scope, given.children);
  Blueprint node{.tag = given.tag, .where = given.where};
  if (const auto definition = templates.find(given.tag); definition != templates.end()) {
    node = ExpandTemplate(definition->second, given, scope.depth + 1);
  } else if (given.tag == "Include") {
    const std::string layout = Take(given, "layout");
    if (!Has(layout)) throw Error("{}: unknown layout \"{}\"", given.where, layout);
    node = ExpandLayout(layout, scope.depth + 1);
  } else if (Component::IsRegistered(given.tag)) {
    node.Set({"component", given.tag, given.where});
  } else if (given.tag != "Node") {
    throw Error("{}: unknown element \"{}\"", given.where, given.tag);
  }
  // These are set last, so they override what the template or included layout gave, while
  // components and ids add up. An empty value leaves the earlier one in place.
  for (Blueprint::Attribute& attribute : given.attributes) {
    if (!attribute.value.empty()) node.Set(std::move(attribute));
  }
  // Children that no slot took follow the node's own.
  std::ranges::move(given.children, std::back_inserter(node.children));
  out.push_back(std::move(node));
}

// The scope is a copy, so the counter and item variables end with the Repeat. Its content pointer
// is still shared: a Slot inside takes its children in the first round.
void LayoutLibrary::ExpandRepeat(Element element, const Blueprint& given, Scope scope,
                                 std::vector<Blueprint>& out) {
  Blueprint options = given;
  const std::string counter = Take(options, "index", "i");
  const std::string item = Take(options, "item", "item");
  const bool listed = options.Find("in") != nullptr;
  const auto items = Parsed<std::vector<std::string>>(Take(options, "in"));
  // With "a;b" for `in`, count is 2, the counter runs over "0" and "1", and the item over "a" and
  // "b". An empty `in` gives no rounds rather than an error. If `count` is given too, it is not
  // taken here and RejectOtherAttributes reports it.
  const auto count = listed ? static_cast<int>(items.size()) : ParseNumber<int>(Take(options, "count"));
  if (!count) throw Error("{}: a Repeat needs `in` or a whole `count`", given.where);
  RejectOtherAttributes(options);
  for (int i = 0; i < *count; ++i) {
    scope.variables[counter] = std::to_string(i);
    if (listed) scope.variables[item] = items[i];
    ExpandChildren(element, scope, out);
  }
}

Blueprint LayoutLibrary::ExpandTemplate(Element definition, Blueprint& given, int depth) {
  Scope scope{.content = &given.children, .depth = depth};
  for (const pugi::xml_attribute parameter : definition.xml.attributes()) {
    if (std::string_view(parameter.name()) == "name") continue;
    // The definition's attributes are the parameters and their values the defaults. Taking them
    // out of `given` keeps Expand from also setting them on the node.
    const std::string& value = scope.variables[parameter.name()] =
        Take(given, parameter.name(), parameter.value());
    // A default of "?" marks a parameter that the user of the template must supply.
    if (value == "?") throw Error("{}: {} needs the attribute {}", given.where, given.tag, parameter.name());
  }
  std::vector<Blueprint> nodes;
  ExpandChildren(definition, scope, nodes);
  if (nodes.size() != 1) throw Error("{}: a template has exactly one root", definition.Where());
  // Tag and place become those of the element that used the template, so errors point there.
  nodes[0].tag = given.tag;
  nodes[0].where = given.where;
  return std::move(nodes[0]);
}

Blueprint LayoutLibrary::ReadAttributes(Element element, const Variables& variables) const {
  Blueprint given{.tag = element.xml.name(), .where = element.Where()};
  const auto fill = [&](pugi::xml_attribute attribute) {
    try {
      return FillPlaceholders(attribute.value(), variables);
    } catch (const Error& error) {
      throw Error("{}: {}: {}", given.where, attribute.name(), error.what());
    }
  };
  const std::string styleNames = fill(element.xml.attribute("style"));
  // Styles go first so that the element's own attributes override them; among several styles, the
  // later one wins.
  for (const std::string_view style : Words(styleNames)) ApplyStyle(style, given.where, given, 0);
  for (const pugi::xml_attribute attribute : element.xml.attributes()) {
    const std::string name = attribute.name();
    std::string value = fill(attribute);
    // A parameter left empty does not undo what the style says.
    if (name != "style" && !(value.empty() && given.Find(name)))
      given.Set({name, std::move(value), given.where});
  }
  return given;
}

void LayoutLibrary::ApplyStyle(std::string_view name, const std::string& where, Blueprint& target,
                               int depth) const {
  const auto style = styles.find(name);
  if (style == styles.end()) throw Error("{}: unknown style {}", where, name);
  // Two styles based on each other would recurse without end; the depth stops them.
  if (depth > kMostNesting) throw Error("{}: the style {} is based on itself", where, name);
  const Element definition = style->second;
  // Bases are applied before the style's own attributes, which can then replace theirs.
  for (const std::string_view base : Words(definition.xml.attribute("base").value())) {
    ApplyStyle(base, definition.Where(), target, depth + 1);
  }
  for (const pugi::xml_attribute attribute : definition.xml.attributes()) {
    const std::string key = attribute.name();
    // Values are copied as written, without filling placeholders.
    if (key != "name" && key != "base") target.Set({key, attribute.value(), where});
  }
}

}  // namespace torvane
