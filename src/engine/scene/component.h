#pragma once

#include <memory>
#include <string_view>

#include "engine/time/owner.h"

/// Lets layouts name a component class. Goes into its source file, inside the namespace.
#define TORVANE_COMPONENT(Type)                          \
  [[maybe_unused]] static const bool kRegistered##Type = \
      ::torvane::Component::Register(#Type, []() -> ::torvane::Component* { return new Type; })

namespace torvane {

class Binder;
class Node;
struct Contact;
struct DrawScope;

/// A behaviour attached to a Node, which owns it.
class Component : public Owner {
 public:
  Node& GetNode() const { return *node; }

  /// Of the node: its own flag, and the one it inherits.
  void SetActive(bool active);
  bool ActiveSelf() const;
  bool IsActive() const override;

  /// Of this component alone. Its routines and delayed calls go on.
  void SetEnabled(bool value);
  bool Enabled() const { return enabled; }
  /// Enabled and active: between OnEnable and OnDisable.
  bool IsLive() const { return live; }

  /// Says what a layout may set or call.
  virtual void Bind(Binder&) {}

  /// The layout has set every field; before OnWake, and also on an inactive node.
  virtual void OnBuilt() {}
  /// Once, inside the call that first activates the node. All that wake together do so before any is enabled.
  virtual void OnWake() {}
  virtual void OnEnable() {}
  /// Once, before its first frame.
  virtual void OnStart() {}
  virtual void OnContact(const Contact&) {}
  virtual void OnAppPause(bool /*paused*/) {}
  /// While the draw order is worked out, for components that draw, take taps or affect those that do.
  virtual void OnArrange(DrawScope&) {}
  virtual void OnDisable() {}
  /// At the end of the frame, if it ever woke. No hook runs when the whole App ends.
  virtual void OnDestroy() {}

  static bool Register(std::string_view typeName, Component* (*make)());
  static bool IsRegistered(std::string_view typeName);
  /// Throws for a name that is not registered.
  static std::unique_ptr<Component> Make(std::string_view typeName);
  /// The name it was made by; empty for one added from code.
  std::string_view TypeName() const { return typeName; }

 private:
  friend class Node;
  friend class Scene;

  enum Hook : unsigned char { kFrame = 1, kPhysics = 2, kLayout = 4 };

  // Reaching one of these defaults shows that the class has no such hook, and the scene stops calling it.
  virtual void OnFrame() { unusedHooks |= kFrame; }
  virtual void OnPhysicsStep() { unusedHooks |= kPhysics; }
  /// Last in the frame, for components that size or place others.
  virtual void OnLayout() { unusedHooks |= kLayout; }

  void Wake();
  void UpdateLiveness();

  Node* node = nullptr;
  std::string_view typeName;
  bool enabled = true;
  bool awake = false;
  bool live = false;
  bool started = false;
  unsigned char unusedHooks = 0;
  unsigned char listedHooks = 0;
};

}  // namespace torvane
