/*
 * Builds live nodes and components from the expanded blueprints of the LayoutLibrary. The Builder
 * first walks the blueprint depth-first, creating nodes, setting plain fields and linking ids. It
 * then resolves the attributes that name other nodes or handlers, and last checks required fields
 * and calls OnBuilt. The root stays inactive throughout, and Instantiate activates it afterwards
 * if the blueprint says so. Errors gain the place and name of the attribute at fault on their way
 * out.
 */
#include "engine/layout/layout.h"

#include <deque>

#include "engine/core/error.h"
#include "engine/layout/layout_library.h"
#include "engine/scene/binder.h"

namespace torvane {
namespace {

// The order matters: HasAxis reads the index as two bits, so x is 1, y is 2 and both is 3.
TORVANE_ENUM(Axes, none, x, y, both);

bool HasAxis(Axes axes, int axis) {
  return (Index(axes) >> axis) & 1;
}

/// "top", "bottom-left", "centre" and so on, or two fractions.
Vec2 ParseCorner(std::string_view text) {
  // Starting from the middle lets one side suffice: "left" gives (0, 0.5) and "bottom-left" gives
  // (0, 0).
  Vec2 corner(0.5f);
  for (const std::string_view side : Split(text, '-')) {
    if (side == "left" || side == "right") {
      corner.x = side == "left" ? 0 : 1;
    } else if (side == "bottom" || side == "top") {
      corner.y = side == "bottom" ? 0 : 1;
    } else if (side != "centre") {
      // An unknown piece sends the whole text to the number parser, so "0.25 1" works and a
      // misspelt side throws there.
      return Parsed<Vec2>(text);
    }
  }
  return corner;
}

// Components that the text leaves out keep those of `value`: "2 3" over Vec3(1) gives (2, 3, 1).
Vec3 ParseOver(std::string_view text, Vec3 value) {
  ParseValue(text, value);
  return value;
}

void Stretch(Node& node, std::string_view text) {
  const Axes axes = Parsed<Axes>(text);
  // A stretched axis runs from 0 to 1; the other keeps its minimum anchor for both ends. After the
  // anchor "top", (0.5, 1), stretching x gives (0, 1) to (1, 1). This reads the anchors, so
  // "anchor" has to be applied before.
  const Vec2 stretched(HasAxis(axes, 0), HasAxis(axes, 1));
  const Vec2 min = node.AnchorMin() * (1.0f - stretched);
  node.SetAnchors(min, min + stretched);
}

void Flip(Node& node, std::string_view text) {
  const Axes axes = Parsed<Axes>(text);
  // Multiplies the present scale, so it has to follow "scale", which overwrites it: scale "2" with
  // flip "x" gives (-2, 2, 2).
  node.SetLocalScale(node.LocalScale() * Vec3(HasAxis(axes, 0) ? -1 : 1, HasAxis(axes, 1) ? -1 : 1, 1));
}

void Place(Node& node, std::string_view text) {
  const Vec3 place = ParseOver(text, Vec3(0));
  // A single number also fills z, as "5" parses to (5, 5, 5), so z counts only if three words were
  // written. The local position is set first because it writes x and y as well.
  node.SetLocalPosition({0, 0, Words(text).size() == 3 ? place.z : 0});
  node.SetAnchoredPosition(place);
}

struct NodeAttribute {
  std::string_view name;
  void (*apply)(Node& node, std::string_view text);
};

// Applied in this order, whatever the order in the file.
constexpr NodeAttribute kNodeAttributes[] = {
    {"name", [](Node& node, std::string_view text) { node.SetName(text); }},
    {"anchor",
     [](Node& node, std::string_view text) { node.SetAnchors(ParseCorner(text), ParseCorner(text)); }},
    {"stretch", Stretch},
    {"pivot", [](Node& node, std::string_view text) { node.SetPivot(ParseCorner(text)); }},
    {"size", [](Node& node, std::string_view text) { node.SetExtraSize(Parsed<Vec2>(text)); }},
    {"at", Place},
    {"scale", [](Node& node, std::string_view text) { node.SetLocalScale(ParseOver(text, Vec3(1))); }},
    {"flip", Flip},
    {"angle",
     [](Node& node, std::string_view text) {
       node.SetLocalAngles({0, 0, Parsed<float>(text)});
     }},
    {"angles", [](Node& node, std::string_view text) { node.SetLocalAngles(Parsed<Vec3>(text)); }},
};

// Build never offers these names to components. A component field that shares one, such as `size`,
// is reached by writing the class before it, as in `Image.size`.
bool BelongsToNode(std::string_view name) {
  return name == "id" || name == "component" || name == "active" ||
         std::ranges::find(kNodeAttributes, name, &NodeAttribute::name) != std::end(kNodeAttributes);
}

template <class Step>
void Blaming(const Blueprint::Attribute& attribute, Step step) {
  // Only Error is caught; other exceptions pass through without the place.
  try {
    step();
  } catch (const Error& error) {
    throw Error("{}: {}: {}", attribute.where, attribute.name, error.what());
  }
}

// Kept out of the table of node attributes because AddChild needs the answer when the node is
// created.
bool StartsActive(const Blueprint& blueprint) {
  bool active = true;
  if (const auto* attribute = blueprint.Find("active"))
    Blaming(*attribute, [&] { ParseValue(attribute->value, active); });
  return active;
}

/// Turns a blueprint into nodes below an inactive root.
class Builder {
 public:
  Builder(const Blueprint& blueprint, Node& root) : root(root) {
    Build(blueprint, root);
    // By now the whole tree exists, so names may refer to nodes further down the file. Finish has
    // to come last, since links made here count towards the required fields.
    for (const Deferred& entry : deferred) Blaming(*entry.attribute, [&] { Resolve(entry); });
    for (const Bound& entry : bound) Finish(entry);
  }

 private:
  struct Bound {
    Binder binder;
    const Blueprint* blueprint;
  };

  /// An attribute that names nodes or handlers, which may come later in the file.
  struct Deferred {
    Node* node;
    Binder::FieldInfo* field;
    // Points into the blueprint, which must therefore outlive the Builder.
    const Blueprint::Attribute* attribute;
  };

  void Build(const Blueprint& blueprint, Node& node) {
    // Binders from this index on belong to this node; those before it belong to the nodes around
    // it.
    const size_t outerCount = enclosing.size();
    const Blueprint::Attribute* ids = blueprint.Find("id");
    // The last id names the node, but a "name" attribute, applied in the loop below, overrides it.
    if (ids && !Words(ids->value).empty()) node.SetName(Words(ids->value).back());
    for (const NodeAttribute& known : kNodeAttributes) {
      if (const auto* given = blueprint.Find(known.name))
        Blaming(*given, [&] { known.apply(node, given->value); });
    }
    if (const auto* types = blueprint.Find("component")) {
      // All components of the node are added before its fields are set or its ids linked, because
      // both steps search `enclosing`.
      for (const std::string_view type : Words(types->value)) {
        Blaming(*types, [&] { bound.push_back({Binder(node.Add(Component::Make(type))), &blueprint}); });
        enclosing.push_back(&bound.back().binder);
      }
    }
    for (const Blueprint::Attribute& attribute : blueprint.attributes) {
      if (!BelongsToNode(attribute.name)) Blaming(attribute, [&] { SetField(node, attribute, outerCount); });
    }
    // The node's own components are already in `enclosing`, so an id can bind to a field on the
    // same node.
    if (ids) {
      for (const std::string_view id : Words(ids->value)) Blaming(*ids, [&] { LinkId(node, id); });
    }
    for (const Blueprint& child : blueprint.children)
      Build(child, node.AddChild(child.tag, StartsActive(child)));
    // Drops this node's binders again, so that its siblings do not find them.
    enclosing.resize(outerCount);
  }

  void SetField(Node& node, const Blueprint::Attribute& attribute, size_t firstOwnBinder) {
    // `Image.color` picks one of the node's components; a plain name goes to the last that knows it.
    const auto names = Split(attribute.name, '.');
    // Runs backwards and stops at the node's own first binder, so an attribute never sets a field
    // of an enclosing node. The index is compared before it is decreased, which keeps the unsigned
    // value from wrapping.
    for (size_t i = enclosing.size(); i-- > firstOwnBinder;) {
      Component& component = enclosing[i]->GetComponent();
      if (names.size() > 1 && component.TypeName() != names[0]) continue;
      if (names.back() == "enabled") return component.SetEnabled(Parsed<bool>(attribute.value));
      Binder::FieldInfo* field = enclosing[i]->FindField(names.back());
      if (!field) continue;
      // A field takes its text in one of three ways: parsed into its target, handed to a setter,
      // or, if it has neither, kept until the tree is complete.
      if (field->parse) return field->parse(attribute.value, field->target);
      if (field->set) return field->set(attribute.value);
      return deferred.push_back({&node, field, &attribute});
    }
    throw Error("unknown attribute");
  }

  /// An id goes to the nearest component that has such a field; `Menu.title` names the class.
  void LinkId(Node& node, std::string_view id) {
    const auto names = Split(id, '.');
    // Unlike SetField, this goes on through the enclosing nodes. A field of the right name that
    // cannot link is passed over.
    for (size_t i = enclosing.size(); i-- > 0;) {
      if (names.size() > 1 && enclosing[i]->GetComponent().TypeName() != names[0]) continue;
      Binder::FieldInfo* field = enclosing[i]->FindField(names.back());
      if (field && field->link) return Link(*field, node);
    }
    throw Error("no enclosing component has a field {}", id);
  }

  static void Link(Binder::FieldInfo& field, Node& node) {
    // The exchange marks the field for the check in Finish and tells whether it was linked before;
    // only a field that holds many may be linked again.
    if (std::exchange(field.linked, true) && !field.many) throw Error("{} is bound twice", field.name);
    if (!field.link(node, field.target))
      throw Error("{} lacks the component that {} needs", node.Name(), field.name);
  }

  void Resolve(const Deferred& entry) const {
    if (entry.field->holdsActions) {
      for (const std::string_view text : Split(entry.attribute->value, ';')) {
        if (Trim(text).empty()) continue;
        // The cast relies on holdsActions being set only for fields whose target is a vector of
        // Action.
        static_cast<std::vector<Action>*>(entry.field->target)->push_back(Action::Resolve(*entry.node, text));
      }
      return;
    }
    for (const std::string_view name : Words(entry.attribute->value))
      Link(*entry.field, NearestNamed(*entry.node, name));
  }

  Node& NearestNamed(Node& from, std::string_view name) const {
    // Looks at the node and what is below it, then repeats from the parent, so the closest match
    // wins. Stopping at the root keeps the search inside this layout.
    if (Node* found = from.Name() == name ? &from : from.FindBelow(name)) return *found;
    if (&from == &root) throw Error("no node is called {}", name);
    return NearestNamed(*from.Parent(), name);
  }

  static void Finish(const Bound& entry) {
    Component& component = entry.binder.GetComponent();
    // The temporary attribute carries the class name and the node's place, so that Blaming can
    // report errors that come from no attribute in the file.
    Blaming({std::string(component.TypeName()), "", entry.blueprint->where}, [&] {
      for (const Binder::FieldInfo& field : entry.binder.Fields()) {
        if (field.required && !field.linked) throw Error("the field {} is not bound", field.name);
      }
      component.OnBuilt();
    });
  }

  Node& root;
  // A deque, because `enclosing` and `deferred` keep pointers into its binders and push_back on a
  // deque does not move existing elements.
  std::deque<Bound> bound;
  std::vector<Binder*> enclosing;
  std::vector<Deferred> deferred;
};

}  // namespace

Node& InstantiateInactive(std::string_view layout, Node& parent) {
  const Blueprint& blueprint = LayoutLibrary::Current().Get(layout);
  Node& root = parent.AddChild(layout, false);
  try {
    Builder(blueprint, root);
  } catch (...) {
    // Without its name, the failed root no longer matches a search for the layout.
    root.SetName("");
    root.Destroy();
    throw;
  }
  return root;
}

Node& Instantiate(std::string_view layout, Node& parent) {
  Node& root = InstantiateInactive(layout, parent);
  // Comes after the Builder is done, so links are in place and OnBuilt has run before the node
  // becomes active.
  root.SetActive(StartsActive(LayoutLibrary::Current().Get(layout)));
  return root;
}

bool LayoutExists(std::string_view layout) {
  return LayoutLibrary::Current().Has(layout);
}

std::vector<std::string> LayoutNames() {
  return LayoutLibrary::Current().Names();
}

void AddLayoutFile(const std::string& fileName, std::string_view xml) {
  LayoutLibrary::Current().AddFile(fileName, xml);
}

void ParseValue(std::string_view text, LayoutName& value) {
  // Checked before the assignment, so an unknown name leaves the old value.
  if (!LayoutExists(text)) throw Error("unknown layout {}", text);
  value.assign(text);
}

}  // namespace torvane
