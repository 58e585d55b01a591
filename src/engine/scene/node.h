#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace torvane {

/// What stays the same when a node changes its parent.
enum class Keep { Local, World };

/// An object of the scene: a name, a place, a rectangle, components and children.
class Node final : public Object {
 public:
  ~Node() override;

  const std::string& Name() const { return name; }
  void SetName(std::string_view value) { name = value; }
  /// "Scene/Home/ButtonPlay", for messages.
  std::string Path() const;

  // Tree.

  Node& AddChild(std::string_view childName, bool active = true);
  Node* Parent() const { return parent; }
  /// Back to front. Copy it before a loop that adds or moves children.
  const std::vector<Node*>& Children() const { return children; }
  int ChildCount() const { return static_cast<int>(children.size()); }
  Node& Child(int index) const;
  /// The child at a path such as "Body/Title", or null.
  Node* Find(std::string_view path) const;
  /// The first node of that name below this one, depth first, or null.
  Node* FindBelow(std::string_view wanted) const;
  /// Also true of the node itself.
  bool IsWithin(const Node& ancestor) const;
  void SetParent(Node& newParent, Keep keep = Keep::Local);
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void MoveToFront() { SetSiblingIndex(parent->ChildCount() - 1); }
  void MoveToBack() { SetSiblingIndex(0); }
  /// Takes effect at the end of the frame in which the delay runs out.
  void Destroy(float delay = 0);

  void SetActive(bool value);
  bool ActiveSelf() const { return activeSelf; }
  /// This node and all above it are active.
  bool IsActive() const { return active; }

  // Components.

  template <class T>
  T& Add() {
    return static_cast<T&>(Add(std::make_unique<T>()));
  }
  Component& Add(std::unique_ptr<Component> component);
  const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

  /// The first component of that class, or null.
  template <class T>
  T* Get() const {
    for (const auto& component : components) {
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }
  /// Throws where Get gives null.
  template <class T>
  T& Need() const {
    return *Ref<T>(Get<T>());
  }
  /// On this node or below it, depth first, active or not.
  template <class T>
  T* GetBelow() const {
    T* found = Get<T>();
    for (size_t i = 0; !found && i < children.size(); ++i) found = children[i]->GetBelow<T>();
    return found;
  }
  template <class T>
  std::vector<T*> GetAllBelow() const {
    std::vector<T*> all;
    Visit([&all](const Node& node) {
      for (const auto& component : node.components) {
        if (auto* found = dynamic_cast<T*>(component.get())) all.push_back(found);
      }
    });
    return all;
  }
  /// On this node or the nearest above it.
  template <class T>
  T* GetAbove() const {
    T* found = Get<T>();
    return found || !parent ? found : parent->GetAbove<T>();
  }
  /// This node and all below it, in scene order.
  template <class Visitor>
  void Visit(const Visitor& visitor) const {
    visitor(*this);
    for (const Node* child : children) child->Visit(visitor);
  }

  // Place. Positions are those of the pivot; angles are degrees and read back in 0..360.

  Vec3 LocalPosition() const { return offset + Vec3(AnchorPoint(), 0); }
  void SetLocalPosition(Vec3 position);
  /// From the node's anchor in its parent's rectangle.
  Vec2 AnchoredPosition() const { return offset; }
  void SetAnchoredPosition(Vec2 position);
  Vec3 WorldPosition() const { return WorldTransform().origin; }
  void SetWorldPosition(Vec3 position);

  Vec3 LocalScale() const { return scale; }
  void SetLocalScale(Vec3 value);
  void SetLocalScale(float value) { SetLocalScale(Vec3(value)); }
  /// A further factor for press feedback, which thus never fights a tween of the scale.
  void SetAccentScale(float factor);
  /// The product of the scales from the root down.
  Vec3 WorldScale() const { return parent ? parent->WorldScale() * scale : scale; }

  Vec3 LocalAngles() const { return angles; }
  void SetLocalAngles(Vec3 value);
  Vec3 WorldAngles() const { return WorldRotation().Angles(); }
  void SetWorldAngles(Vec3 value);
  /// Turns about the node's own axes.
  void Turn(Vec3 degrees);

  const Transform& WorldTransform() const {
    if (moved) UpdateWorldTransform();
    return world;
  }
  Vec3 ToWorld(Vec3 local) const { return WorldTransform().Point(local); }
  /// An axis scaled to 0 gives 0.
  Vec3 ToLocal(Vec3 worldPoint) const;

  // Rectangle. Anchors and pivot are fractions, (0, 0) being the lower left corner.

  /// Anchors that lie apart stretch the node with its parent.
  void SetAnchors(Vec2 min, Vec2 max);
  Vec2 AnchorMin() const { return anchorMin; }
  Vec2 AnchorMax() const { return anchorMax; }
  Vec2 Pivot() const { return pivot; }
  void SetPivot(Vec2 value);
  Vec2 Size() const { return extraSize + StretchedSize(); }
  void SetSize(Vec2 size) { SetExtraSize(size - StretchedSize()); }
  /// The size beyond what lies between the anchors.
  Vec2 ExtraSize() const { return extraSize; }
  void SetExtraSize(Vec2 size);
  Rect LocalRect() const;
  Rect WorldBounds() const { return WorldTransform().Bounds(LocalRect()); }

 private:
  friend class Scene;
  Node(Node* parent, std::string_view name, bool active);

  void UpdateActivity();
  void CollectActivityChange(std::vector<Component*>& changed);
  void MarkMoved();
  void UpdateWorldTransform() const;
  Transform WorldRotation() const;
  Vec2 AnchorPoint() const;
  Vec2 StretchedSize() const {
    return parent && anchorMin != anchorMax ? parent->Size() * (anchorMax - anchorMin) : Vec2(0);
  }

  Node* parent;
  /// Owned.
  std::vector<Node*> children;
  std::vector<std::unique_ptr<Component>> components;
  bool activeSelf;
  bool active;
  /// If set, it is set on all below too.
  mutable bool moved = true;
  mutable Transform world;
  Vec3 offset{0};
  Vec3 scale{1};
  float accent = 1;
  Vec3 angles{0};
  Vec2 anchorMin{0.5f};
  Vec2 anchorMax{0.5f};
  Vec2 pivot{0.5f};
  Vec2 extraSize{0};
  std::string name;
};

}  // namespace torvane
