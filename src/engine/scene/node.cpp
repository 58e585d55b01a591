/*
 * Keeps the tree of nodes, their activity and their place. Changes of place only mark the node and
 * those below it as moved; the world transform is worked out from the parent's when next asked
 * for. Changes of activity are pushed down at once: the flags of the whole subtree first, then the
 * hooks of the components concerned.
 */
#include "engine/scene/node.h"

#include "engine/core/error.h"
#include "engine/core/text.h"
#include "engine/scene/scene.h"

namespace torvane {
namespace {

// Works axis by axis, so one zero divisor leaves the other axes exact.
Vec3 DivideOr(Vec3 value, Vec3 divisor, Vec3 fallback) {
  for (int axis = 0; axis < 3; ++axis)
    value[axis] = divisor[axis] != 0 ? value[axis] / divisor[axis] : fallback[axis];
  return value;
}

}  // namespace

Node::Node(Node* parent, std::string_view name, bool active)
    : parent(parent), activeSelf(active), active(active && (!parent || parent->active)), name(name) {}

// Does not take the node out of its parent's list; Scene::DestroyNow does that before it deletes.
Node::~Node() {
  for (const Node* child : children) delete child;
}

std::string Node::Path() const {
  // Leaves out the root, unless the path asked for is that of the root itself.
  return parent && parent->parent ? parent->Path() + "/" + name : name;
}

Node& Node::AddChild(std::string_view childName, bool childActive) {
  return *children.emplace_back(new Node(this, childName, childActive));
}

Node& Node::Child(int index) const {
  if (index < 0 || index >= ChildCount()) throw Error("{} has no child {}", Path(), index);
  return *children[index];
}

Node* Node::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  for (Node* child : children) {
    // Follows only the first child of a matching name: with two called "Body", "Body/Title" is not
    // sought in the second.
    if (child->name == path.substr(0, slash))
      return slash == path.npos ? child : child->Find(path.substr(slash + 1));
  }
  return nullptr;
}

Node* Node::FindBelow(std::string_view wanted) const {
  for (Node* child : children) {
    if (Node* found = child->name == wanted ? child : child->FindBelow(wanted)) return found;
  }
  return nullptr;
}

bool Node::IsWithin(const Node& ancestor) const {
  return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

void Node::SetParent(Node& newParent, Keep keep) {
  // Also refuses the node itself, since IsWithin counts it. A loop in the tree would make the
  // recursive walks endless.
  if (newParent.IsWithin(*this)) throw Error("{} cannot become a child of {}", Path(), newParent.Path());
  if (&newParent == parent) return;
  // Read before the move, as all three depend on the old parent.
  const Vec3 worldPosition = WorldPosition();
  const Vec3 worldAngles = WorldAngles();
  const Vec3 worldScale = WorldScale();
  std::erase(parent->children, this);
  parent = &newParent;
  parent->children.push_back(this);
  // Needed for Keep::Local too: the new parent may already be marked, and a marked node must have
  // none unmarked below it.
  MarkMoved();
  if (keep == Keep::World) {
    SetWorldPosition(worldPosition);
    SetWorldAngles(worldAngles);
    // A world scale of 2 under a parent of 4 becomes a local 0.5. Where the parent's is 0 no
    // factor would do, so the axis keeps its local scale.
    SetLocalScale(DivideOr(worldScale, parent->WorldScale(), scale));
  }
  // The new parent may be active where the old one was not, or the reverse.
  UpdateActivity();
}

int Node::SiblingIndex() const {
  return static_cast<int>(std::ranges::find(parent->children, this) - parent->children.begin());
}

void Node::SetSiblingIndex(int index) {
  std::erase(parent->children, this);
  // The index counts among the other siblings, as this node is already out: with A, B, C, moving A
  // to 5 is clamped to 2 and gives B, C, A.
  parent->children.insert(parent->children.begin() + std::clamp(index, 0, parent->ChildCount()), this);
}

void Node::Destroy(float delay) {
  Scene::Current().DestroyLater(*this, delay);
}

void Node::SetActive(bool value) {
  if (activeSelf == value) return;
  activeSelf = value;
  UpdateActivity();
}

void Node::UpdateActivity() {
  // Every flag is settled before any hook runs, and each hook's turn looks at the flags again, since
  // an earlier hook may have switched its node back.
  std::vector<Component*> changed;
  CollectActivityChange(changed);
  for (Component* component : changed) component->Wake();
  for (Component* component : changed) component->UpdateLiveness();
}

void Node::CollectActivityChange(std::vector<Component*>& changed) {
  // A node whose flag already fits ends the descent, because those below depend on it alone. A
  // child switched off by its own flag thus stays untouched when its parent changes.
  if (active == (activeSelf && (!parent || parent->active))) return;
  active = !active;
  for (const auto& component : components) {
    if (!active) component->StopAllRoutines();
    changed.push_back(component.get());
  }
  for (Node* child : children) child->CollectActivityChange(changed);
}

Component& Node::Add(std::unique_ptr<Component> component) {
  Component& added = *components.emplace_back(std::move(component));
  // Must come before Wake, which asks the node whether it is active. On an inactive node neither
  // call runs a hook; a later activation does.
  added.node = this;
  added.Wake();
  added.UpdateLiveness();
  return added;
}

Vec2 Node::AnchorPoint() const {
  if (!parent) return Vec2(0);
  // The point at the pivot's fraction between the anchors, measured from the parent's pivot. With
  // both anchors at (1, 1) and a centred pivot in a parent of 200 by 100, it is (0.5, 0.5) times
  // the size, or (100, 50).
  const Vec2 fromPivot = anchorMin + (anchorMax - anchorMin) * pivot - parent->pivot;
  // A zero fraction spares the walk up the parents that Size may take.
  return fromPivot == Vec2(0) ? fromPivot : fromPivot * parent->Size();
}

void Node::SetLocalPosition(Vec3 position) {
  // Only the distance from the anchor point is stored, so the node follows its anchor when the
  // parent is resized.
  offset = position - Vec3(AnchorPoint(), 0);
  MarkMoved();
}

void Node::SetAnchoredPosition(Vec2 position) {
  if (position == Vec2(offset)) return;
  offset = Vec3(position, offset.z);
  MarkMoved();
}

void Node::SetWorldPosition(Vec3 position) {
  SetLocalPosition(parent ? parent->ToLocal(position) : position);
}

void Node::SetLocalScale(Vec3 value) {
  if (value == scale) return;
  scale = value;
  MarkMoved();
}

void Node::SetAccentScale(float factor) {
  // Goes into the world transform and ToLocal, but not into LocalScale or WorldScale, so SetParent
  // does not bake it into the scale.
  accent = factor;
  MarkMoved();
}

void Node::SetLocalAngles(Vec3 value) {
  angles = {WrapDegrees(value.x), WrapDegrees(value.y), WrapDegrees(value.z)};
  MarkMoved();
}

void Node::SetWorldAngles(Vec3 value) {
  // World rotation is the parent's times the node's own, so taking the parent's away from the left
  // leaves the local one.
  SetLocalAngles(parent ? (parent->WorldRotation().Reversed() * Transform::FromAngles(value)).Angles()
                        : value);
}

void Node::Turn(Vec3 degrees) {
  // The turn is multiplied on the right, which applies it in the node's own frame.
  SetLocalAngles((Transform::FromAngles(angles) * Transform::FromAngles(degrees)).Angles());
}

Transform Node::WorldRotation() const {
  const Transform own = Transform::FromAngles(angles);
  return parent ? parent->WorldRotation() * own : own;
}

Vec3 Node::ToLocal(Vec3 worldPoint) const {
  const Vec3 inParent = parent ? parent->ToLocal(worldPoint) : worldPoint;
  // Undoes position, rotation and scale in that order, the reverse of how UpdateWorldTransform
  // applies them.
  return DivideOr(Transform::FromAngles(angles).Reversed().Direction(inParent - LocalPosition()),
                  scale * Vec3(accent, accent, 1), Vec3(0));
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
  anchorMin = min;
  anchorMax = max;
  MarkMoved();
}

void Node::SetPivot(Vec2 value) {
  pivot = value;
  MarkMoved();
}

void Node::SetExtraSize(Vec2 size) {
  if (size == extraSize) return;
  extraSize = size;
  MarkMoved();
}

Rect Node::LocalRect() const {
  const Vec2 size = Size();
  // The pivot is the origin: a size of 100 by 40 with the pivot at (0, 0.5) spans (0, -20) to
  // (100, 20).
  return {-pivot * size, (Vec2(1) - pivot) * size};
}

void Node::MarkMoved() {
  // Stopping here is right only because a marked node has its whole subtree marked, which keeps
  // repeated moves in a frame cheap.
  if (moved) return;
  moved = true;
  for (Node* child : children) child->MarkMoved();
}

void Node::UpdateWorldTransform() const {
  Transform local = Transform::FromAngles(angles);
  local = {local.x * (scale.x * accent), local.y * (scale.y * accent), local.z * scale.z, LocalPosition()};
  // Asking the parent first clears its mark before this one, so no node is unmarked below a marked
  // parent.
  world = parent ? parent->WorldTransform() * local : local;
  moved = false;
}

}  // namespace torvane
